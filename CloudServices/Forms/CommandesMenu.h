#pragma once
// The start page's commands on the update, proxy and documentation forms:
// the update check of its button, "Configuration Internet", the documents
// tile and the documentation list. A form that does not exist leaves its
// control disabled.
class Tfrm_menu;

void BrancheMenuServices(Tfrm_menu &menu);
