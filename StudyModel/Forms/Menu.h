#pragma once
// The start page: four tiles leading to the project page, the shutter mode,
// the fan module and the documents; the program's version; the update box.
// Each time it is shown it reads the update preferences, each time it is left
// it writes them. A tile whose target form is not part of the program is
// disabled; the forms register their commands when they are created.
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <map>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TfrmPrincipale;
namespace Platform {
class LabelCliquable;
}

enum class CommandeMenu {
    ModeVolet,       // shutter selection mode (modal)
    Documents,       // documents window (modal)
    Documentation,   // documentation list (modal)
    OptionsInternet, // proxy settings dialog
};

class Tfrm_menu : public QWidget {
    Q_OBJECT
public:
    // cheminPreferences: the user's preferences file.
    Tfrm_menu(TfrmPrincipale &principale, const QString &cheminPreferences, QWidget *parent = nullptr);
    ~Tfrm_menu() override;
    // The pictures of the Images folder the page shows.
    static QStringList ImagesAffichees();

    // Prepares the page (each time page 0 becomes current).
    void Afficher();
    // Leaves the page: writes the update preferences.
    void Fermer();

    // Commands of the forms built elsewhere; each enables its controls.
    void definitCommande(CommandeMenu commande, std::function<void()> action);
    // The update check, given the control that started it.
    void definitVerificationMaj(std::function<void(QObject *emetteur)> action);
    // The fan module: its background panel is shown inside pnMainParent,
    // then initForm shows its first page.
    void definitModuleVentilateur(QWidget *pnFond, std::function<void()> initForm);
    // A fan module made the first time its tile is used: the tile is live at
    // once; the creation runs once and gives the module with
    // definitModuleVentilateur.
    void definitCreationModuleVentilateur(std::function<void()> creation);
    // Host of the fan module's pages (hidden while the module is closed).
    QWidget *pnMainParent() const { return m_pnMainParent; }

    // Handlers of the page's controls.
    void Image1Click();   // project page
    void Image2Click();   // shutter mode
    void Image4Click();   // fan module
    void Image15Click();  // documents
    void AdvSmoothButton4Click(); // documentation list
    void Button1Click();  // change log, shown in a window of the program
    void cbMajAutoClick();
    void AdvGlowButton1Click(); // proxy settings
    void btVerifierMajClick();
    void btVerifierServeurClick(); // the maker's network folder of the program
    void AdvGlowButton2Click();    // the program's web page
    void trobanikQuarbelClick();   // the outside selection program

protected:
    bool eventFilter(QObject *objet, QEvent *event) override;

private:
    struct Tuile {
        Platform::LabelCliquable *image = nullptr;
        Platform::LabelCliquable *libelle = nullptr;
    };
    Tuile creeTuile(const char *nomImage, const char *nomLibelle, const QString &texte, const QString &fichierImage);
    void activeTuile(const Tuile &tuile, bool active);
    void metAJourCommandes();
    void executeCommande(CommandeMenu commande);

    TfrmPrincipale &m_principale;
    QString m_cheminPreferences;
    QWidget *m_pnMenu = nullptr;
    QWidget *m_fond = nullptr; // Image6, the background
    QWidget *m_pnMainParent = nullptr;
    QLabel *m_lbVersion = nullptr;
    QCheckBox *m_cbMajAuto = nullptr;
    QPushButton *m_btVerifierMaj = nullptr;
    QPushButton *m_btOptionsInternet = nullptr;
    QGroupBox *m_gbInterne = nullptr;
    QLabel *m_lbInterne = nullptr;
    QLabel *m_lbExterne = nullptr;
    QLabel *m_imgCe = nullptr;
    Tuile m_tuileProjet, m_tuileVolet, m_tuileVentilateur, m_tuileDocuments;
    std::map<CommandeMenu, std::function<void()>> m_commandes;
    std::function<void(QObject *)> m_verificationMaj;
    QWidget *m_pnFondVentilateur = nullptr;
    std::function<void()> m_initModuleVentilateur;
    std::function<void()> m_creationModuleVentilateur;
};

// The start page of the run (nullptr outside its life).
Tfrm_menu *frm_menu();
