#pragma once
// Memory of the XML parser's trees. pugixml takes the nodes of a document in
// pages of about 32 KiB from the general allocator: a study of 12 MB needs
// some 17 MB of them, given and touched a small page at a time, which costs
// a first open more than the parsing itself. Once installed, its pages come
// from large blocks reserved for it (and hinted for large pages); a block goes
// back to the system as soon as its last page is freed.
//
// Process-wide and thread-safe; memory pugixml took before the installation
// is still freed by the general allocator. Builds instrumented for address
// checks keep the general allocator, so the checks see every page.
void InstalleMemoireXml();
