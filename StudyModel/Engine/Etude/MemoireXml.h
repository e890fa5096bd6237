#pragma once
// Memory of the XML parser's trees. pugixml takes the nodes of a document in
// pages of about 32 KiB from the general allocator: a study of 12 MB needs
// some 17 MB of them, given and touched a small page at a time, which costs
// a first open more than the parsing itself. Once installed, its pages come
// from blocks reserved for it: a large document's blocks are hinted for large
// pages and go back to the system as soon as their last page is freed.
//
// Only large documents take large pages (a small one would pay for a large
// page it does not fill): while an object of this class lives, the documents
// its thread parses are large. Small documents share a block kept from one to
// the next. Process-wide and thread-safe; memory pugixml took before the
// installation is still freed by the general allocator. Builds instrumented
// for address checks keep the general allocator, so the checks see every
// page.
class TMemoireGrandDocument {
public:
    explicit TMemoireGrandDocument(bool grand);
    ~TMemoireGrandDocument();
    TMemoireGrandDocument(const TMemoireGrandDocument &) = delete;
    TMemoireGrandDocument &operator=(const TMemoireGrandDocument &) = delete;

private:
    bool FAvant;
};
