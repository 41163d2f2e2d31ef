#pragma once

#include "TZedudaPhoneList.h"

#include <QDialog>
#include <functional>
#include <optional>

class QComboBox;
class QListWidget;
class QPushButton;
class QToolButton;

// "Select mobile device": a brand, then one of its devices. One instance lives for the whole
// run, so the last choice stays selected. Under "<Other>" the user adds ("<Add mobile
// phone>", written to the custom device file at once) and deletes devices of their own.
class TfrmMobliePhonoList : public QDialog {
    Q_OBJECT

public:
    // folder: where the phone list files lie (the executable folder).
    explicit TfrmMobliePhonoList(const QString& folder, QWidget* parent = nullptr);
    ~TfrmMobliePhonoList() override;

    // Runs the dialog modally; true when left with OK on a device.
    bool Execute();
    std::optional<TZedudaPhone> SelectedDevice() const;
    int PhotoWidth() const;
    int PhotoHeight() const;
    TZedudaPhoneList& List() { return FList; }

    // Asks width and height for a new device; false on Cancel. Replaceable for tests.
    using TSizeEntry = std::function<bool(int& width, int& height)>;
    void SetSizeEntry(TSizeEntry entry) { FSizeEntry = std::move(entry); }
    static bool AskPhotoSize(QWidget* parent, int& width, int& height);

    // Writes the deleted devices out of the custom file (at program end).
    void SaveCustomDevices();

    QComboBox* BrandBox() const { return cbBrand; }
    QListWidget* TypeList() const { return lbType; }
    QToolButton* DeleteButton() const { return btnDelete; }
    QPushButton* OkButton() const { return btnOK; }

    static constexpr const char* MissingListText =
        "The list of mobile phones could not be read: %1";

private slots:
    void cbBrandChange();
    void lbTypeSelectionChange();
    void btnOKClick();
    void btnDeleteClick();

private:
    bool OtherChosen() const;
    void FillTypes();
    void AddDevice();

    TZedudaPhoneList FList;
    TSizeEntry FSizeEntry;
    QComboBox* cbBrand;
    QListWidget* lbType;
    QPushButton* btnOK;
    QToolButton* btnDelete;
};
