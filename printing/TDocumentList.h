#pragma once

#include "TDocument.h"

#include <memory>
#include <vector>

// The rendered sheets of one contact sheet, owned here; each page is rendered at most once.
class TDocumentList {
public:
    // nullptr when the page was not rendered yet.
    const TDocument* Find(int pageNumber) const;
    const TDocument& Add(int pageNumber, QImage bitmap);
    int Count() const { return int(FDocuments.size()); }

private:
    std::vector<std::unique_ptr<TDocument>> FDocuments;
};
