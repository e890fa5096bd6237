#pragma once
// The conduit set-up dialog "Initialisation Conduit": the four-step wizard of
// a new conduit (mode 1), the conduit's options (mode 3) and the product of
// the current floor (mode 4). It shows the option store and the wizard of
// the engine and sends the user's actions to them; created once at start-up.
#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>

class QLabel;
class QScrollArea;
class QTabWidget;
class QWidget;
class TAssistantInitCol;
class TControlesInitCol;
class TOptionsInitCol;

class Tfrm_init_col : public QDialog {
    Q_OBJECT
public:
    // cheminPreferences: the user's preferences file, where the option
    // defaults are kept. Registers the project page's wizard command.
    Tfrm_init_col(TOptionsInitCol &options, TAssistantInitCol &assistant, const QString &cheminPreferences,
                  QWidget *parent = nullptr);
    ~Tfrm_init_col() override;

    TOptionsInitCol &Options() const { return m_options; }
    TAssistantInitCol &Assistant() const { return m_assistant; }

    // The wizard of the conduit NumColonneEnCours/TypeColonneEnCours of the
    // current study, as the project page opens it for a conduit without
    // floors: its name, the start values, the pager with the Dujamir and
    // Krabel tabs, then the modal showing. 1 validated, 3 abandoned.
    int ExecuteAssistant();
    // The column page's "Options du conduit" (mode 3) and "Options du volet
    // pour cet étage" (mode 4): the column page has filled the store first.
    // `affiche`, when given, receives the store as the dialog shows it, laid
    // out for its mode, before the user acts.
    int ExecuteOptionsConduit(TOptionsInitCol *affiche = nullptr);
    int ExecuteOptionsEtage();

    // The dialog's widget of that designed name.
    QWidget *Controle(const QString &nom) const;

protected:
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    // Grows the shown dialog to the width its page needs and the height its
    // steps need, within the screen.
    void elargitSiBesoin();
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    QWidget *CreeEtape1();
    QWidget *CreeEtape2();
    QWidget *CreePager();
    QWidget *CreeEtape4();
    QWidget *CreePageProduit(int page, const QString &donnees, const QStringList &gaucheDonnees,
                             const QString &options, const QStringList &gaucheOptions);
    void AjouteBoutonsDocuments();
    void AppliqueMode();
    // The width at which no step is cut nor scrolls sideways.
    int LargeurEtapes() const;
    void MetAJourPages();
    void MetAJourAides(int controle);
    void SaisieTexte(int controle, const QString &texte);
    void ClicBouton(int controle);
    void Suivant();
    void Valider();
    void EditeReseauZobu(int controle);
    void Enregistrer();
    void OptionsParDefautClick();
    void OuvreDocument(const QString &chemin);
    int Execute(uint8_t nature, TOptionsInitCol *affiche = nullptr);

    TOptionsInitCol &m_options;
    TAssistantInitCol &m_assistant;
    QString m_cheminPreferences;
    TControlesInitCol *m_controles = nullptr;
    QScrollArea *m_defilement = nullptr;
    QWidget *m_etapes = nullptr;
    QTabWidget *m_pager = nullptr;
    std::array<QTabWidget *, 4> m_sousPagers{};
    std::array<QLabel *, 4> m_titres{};
};

// The run's dialog (nullptr before it is created).
Tfrm_init_col *frm_init_col();
