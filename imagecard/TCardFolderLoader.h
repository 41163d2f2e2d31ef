#pragma once

#include "TThumbnailQueue.h"

#include <QObject>
#include <QStringList>
#include <functional>

class TClientImageCard;
class TImageCardList;
struct TThumbnailResult;

// Fills a card list with one thumbnail card per file, in file order, as the grids of
// albums, overviews and previews need: decoding runs on the queue's workers, each result
// becomes a card on the GUI thread, and a file whose picture cannot be loaded is dropped
// before any card for it is shown. The grid lays out and shows each card on CardReady.
// The loader is a client of its own of the queue: cancelling it stops no other grid's work.
class TCardFolderLoader : public QObject {
    Q_OBJECT

public:
    // Makes an empty card for a file, sized and parented by the grid, not yet shown.
    using TCardFactory = std::function<TClientImageCard*(const QString& file)>;

    TCardFolderLoader(TImageCardList& list, TThumbnailQueue& queue, QObject* parent = nullptr);
    ~TCardFolderLoader() override;

    void SetCardFactory(TCardFactory factory) { FFactory = std::move(factory); }
    // The largest side the cards show their pictures at (see TThumbnailRequest::Box).
    void SetBox(int box) { FBox = box; }
    int Box() const { return FBox; }
    // Starts loading; an unfinished earlier load is cancelled (its cards stay in the list).
    // The first `urgent` files (the first screen) are decoded before anything else waiting.
    void Load(const QStringList& files, int urgent = 0);
    void Cancel();
    bool Busy() const { return FWaiting > 0; }
    TThumbnailQueue& Queue() const { return FQueue; }
    TThumbnailQueue::TClientId Client() const { return FClient; }

signals:
    void CardReady(TClientImageCard* card);
    void FileDropped(const QString& file, const QString& reason);
    void Finished();

private:
    void Take(quint64 generation, const TThumbnailResult& result);

    TImageCardList& FList;
    TThumbnailQueue& FQueue;
    TThumbnailQueue::TClientId FClient;
    TCardFactory FFactory;
    int FBox = 0;
    quint64 FGeneration = 0;
    int FWaiting = 0;
};
