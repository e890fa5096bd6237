#pragma once
// The widget a page gives the keyboard to when the one that had it went
// away with the page the window no longer shows, as a stacked page passes
// it on: its first field in the window's tab order, a widget that takes the
// keyboard by Tab (shown, enabled), not a picture.
class QWidget;

namespace Platform {

// That widget of `page`; nullptr when `page` is hidden or holds none.
QWidget *premierChampClavier(QWidget *page);

} // namespace Platform
