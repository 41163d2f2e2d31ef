#include "TDocumentList.h"

const TDocument* TDocumentList::Find(int pageNumber) const {
    for (const auto& document : FDocuments)
        if (document->PageNumber == pageNumber)
            return document.get();
    return nullptr;
}

const TDocument& TDocumentList::Add(int pageNumber, QImage bitmap) {
    FDocuments.push_back(std::make_unique<TDocument>(TDocument{pageNumber, std::move(bitmap)}));
    return *FDocuments.back();
}
