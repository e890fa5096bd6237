#pragma once
// The window shown while the program creates its forms and loads its
// catalogues: borderless, 400 x 300, white, centred, a picture at the top and
// a waiting text.
#include <QWidget>

class TfrmSplash : public QWidget {
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget *parent = nullptr);
    // Shows the window and lets it paint once.
    void afficheEtPeint();
};
