#pragma once
// "Tromalyxe : Mode Volet": sizes one smoke shutter or opening without a
// study. A column of site data and results beside a pager of the four
// products (Krabel, tunnel shutter, openings, Dujamir), each with its data
// and its options; the search lists the candidate sizes, a click chooses
// one, the print button hands its sheet to the detailed print. The form
// shows the engine (TModeVolet) and sends it the user's actions; created
// once at start-up, shown modally from the start page's shutter tile.
#include "StudyModel/Engine/SaisieNumerique.h"

#include <QDialog>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QVBoxLayout;
class QGridLayout;
class TControlesInitCol;
class TModeVolet;
struct TSpinModeVolet;
namespace Platform {
class Grille;
class LabelCliquable;
}

class TfrmModeVolet : public QDialog {
    Q_OBJECT
public:
    // modeVolet: the engine the form shows (its own when null; a given one
    // outlives the form).
    explicit TfrmModeVolet(TModeVolet *modeVolet = nullptr, QWidget *parent = nullptr);
    ~TfrmModeVolet() override;

    TModeVolet &Mode() const { return *m_mode; }
    // The start page's command: the form shown modally.
    int Affiche();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int resultat) override;
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    QWidget *CreeColonneGauche();
    QWidget *CreePageKrabel();
    QWidget *CreePageZobu();
    QWidget *CreePageOuvrant();
    QWidget *CreePageDujamir();
    QWidget *SousPages(const QString &nom, QWidget *donnees, QWidget *options);
    QWidget *PageOptions(std::initializer_list<int> cadres, QWidget *enPlus = nullptr);
    QGroupBox *Groupe(const QString &nom, const QString &titre);
    QGroupBox *GroupeMontage(int page);
    QLineEdit *Nombre(QGridLayout *grille, int ligne, const QString &nom, const QString &legende,
                      const QString &unite, std::function<void(const QString &)> saisie);
    QSpinBox *Vitesse(QGridLayout *grille, int ligne, const QString &nom, TSpinModeVolet &spin,
                      const QString &nomPassage, QLabel *&passage);
    QRadioButton *Radio(const QString &nom, const QString &texte, std::function<void()> clic);
    QGroupBox *Choix(const QString &nom, const QString &titre, const QStringList &items, std::function<void(int)> clic,
                     bool vertical = false);
    QWidget *TypeDesenfumage(const QString &extraction, const QString &amenee, const QString &liste, int *type);
    QLabel *Note(const QString &nom, const QString &texte);
    Platform::LabelCliquable *Aide(const QString &nom, const QString &document);
    void ConnecteOptions();
    // The range of a number field of the mode, read from its engine.
    std::function<TPlageSaisie()> SourcePlage(const QString &nom) const;
    void ApresOption(int controle);

    void Actualise();
    void AfficheGrilles();
    void AfficheGrille(int onglet);
    void ClicGrille(int onglet, int ligne);
    void Recherche();
    void Imprime();
    void ReseauZobu(int mode);
    void ChangePage(int page);

    // The form's own engine: shared with the number fields' ranges, which
    // may be asked while the form's children go.
    std::shared_ptr<TModeVolet> m_propre;
    TModeVolet *m_mode = nullptr;
    TControlesInitCol *m_controles = nullptr;
    QWidget *m_reserve = nullptr; // holds the option widgets that no page shows
    QTabWidget *m_pager = nullptr;
    QTabWidget *m_resultats = nullptr;
    std::array<QTabWidget *, 4> m_sousPagers{};
    std::array<Platform::Grille *, 8> m_grilles{};
    QPushButton *m_recherche = nullptr;
    QPushButton *m_imprimer = nullptr;
    QLabel *m_imageConduit = nullptr;
    QLabel *m_imageOuvrant = nullptr;
    QLabel *m_passageKrabel = nullptr, *m_passageZobu = nullptr, *m_passageOuvrant = nullptr, *m_passageDujamir = nullptr;
    bool m_actualise = false; // the widgets are being set from the engine
};

// The run's form (null before its creation).
TfrmModeVolet *frmModeVolet();
