#pragma once
// The window shown for the whole start-up, while the program creates its
// forms and loads its catalogues: borderless, 400 x 300, white, centred, a
// picture at the top, a waiting text and the progress of the catalogues
// being loaded.
#include <QElapsedTimer>
#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;
class QProgressBar;

class TfrmSplash : public QWidget {
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget *parent = nullptr);
    ~TfrmSplash() override;
    // The pictures of the Images folder the window shows.
    static QStringList ImagesAffichees();
    // Shows the window and waits (half a second at most) until the window
    // system has put it on screen, then paints it: with a window manager a
    // window appears some time after it is shown. From then on, a message
    // to the user (an error of the start-up) first closes the splash, which
    // would otherwise stay on top of the message's box and hide it.
    void afficheEtPeint();
    // A step of the loading begins: the bar shows it, the label names it
    // (painted with the next repaint the interval allows).
    void etape(int numero, int total, const QString &libelle);
    // Lets the window repaint and the window system deliver its events
    // (user input excepted) during a long step; at most every few
    // hundredths of a second, so the loading itself stays fast.
    void maintientAffichage();

private:
    void peint();

    QLabel *m_etape = nullptr;
    QProgressBar *m_progression = nullptr;
    QElapsedTimer m_dernierePeinture;
    bool m_avantMessageInstalle = false;
    std::function<void()> m_avantMessagePrecedent;
};
