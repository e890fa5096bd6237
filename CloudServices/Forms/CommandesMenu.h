#pragma once
// The commands that the start page and the project page give to the update,
// proxy, documentation and contact forms: the start page's update check,
// "Configuration Internet", documents tile and documentation list; the
// project page's "Docs" and "Contact". A form that does not exist leaves its
// control disabled.
class Tfrm_menu;

void BrancheMenuServices(Tfrm_menu &menu);
