/*
 * Drives the column design page the way a user would, inside a real main window: the constructor
 * builds the main window and its forms, ouvreEtude loads a sample through the project page's
 * controller, entre opens a conduit from that page and quitte leaves it through the validate
 * button. Calls need that order: a study first, then entre, then quitte. Every message the program
 * raises is kept in messages and answered Ok. etude() writes the global BatimentEnCours as a study
 * file, so tests can compare it byte for byte with a sample. The static helpers look up conduits,
 * floors and fields in that same global building.
 */
#include "SessionColonne.h"
#include "DifferencesEtude.h"

#include "ColumnDesign/Engine/ChampsParNom.h"
#include "ColumnDesign/Engine/ControlesColonne.h"
#include "ColumnDesign/Engine/SoucheAmenee.h"
#include "Demarrage.h"
#include "DesignDialogs/Engine/DefEtage/DefinitionEtage.h"
#include "DesignDialogs/Engine/InitCol/AssistantInitCol.h"
#include "DesignDialogs/Engine/InitCol/OptionsInitCol.h"
#include "DesignDialogs/Engine/ModuleVentilateurTextes.h"
#include "DesignDialogs/Forms/FrmDefEtage.h"
#include "DesignDialogs/Forms/FrmInitCol.h"
#include "DesignDialogs/Forms/Scenario.h"
#include "Platform/VersionInfo.h"
#include "ProjectQuote/Engine/CommandesGestionProjet.h"
#include "ProjectQuote/Engine/GestionProjet.h"
#include "ProjectQuote/Forms/GestionProjet.h"
#include "StudyModel/Engine/Etude/Batiment.h"
#include "StudyModel/Engine/Etude/Colonne.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"
#include "StudyModel/Engine/Etude/FichierEtude.h"
#include "StudyModel/Forms/Menu.h"
#include "StudyModel/Forms/Principale.h"
#include "common/TestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>

TSessionColonne::TSessionColonne()
{
    // Answering Ok at once keeps any message box from blocking the test; the previous handler is
    // put back in the destructor.
    m_precedent = Platform::setMessageHandler([this](Platform::MessageKind, const QString &, const QString &t) {
        messages << t;
        return Platform::Answer::Ok;
    });
    principale = std::make_unique<TfrmPrincipale>(
        QStringList{}, TEvenementsPrincipale{&FormCreatePrincipale, &FormShowPrincipale, &FormDestroyPrincipale});
    const QString preferences = dossier.filePath(QStringLiteral("PreferenceUtilisateur.dat"));
    new Tfrm_menu(*principale, preferences);
    initCol = new Tfrm_init_col(OptionsInitCol(), AssistantInitCol(), preferences, principale.get());
    page = new TFrm_mode_col(*principale);
    gestion = new Tfrm_gestion_projet(*principale);
    new Tfrm_def_etage(DefinitionEtage(), principale.get());
    TFrm_mode_col::TaillesSorties() = &ListesTaillesSorties();
    ChargeTableVentilateursScenarios();
    new Tfrm_scenario(principale.get());
    InitTextesInterface();
    // Initialising a conduit runs the conduit assistant and succeeds only when it returns 1.
    CommandesGestionProjet().definitInitialisationConduit([](TColonne &, uint8_t) { return LanceAssistantConduit() == 1; });
    principale->resize(1280, 1024);
    principale->show();
    QApplication::processEvents();
}

TSessionColonne::~TSessionColonne()
{
    // The message handler is restored last, so messages raised while the window and the building
    // are torn down are still collected.
    CommandesGestionProjet().vide();
    principale.reset();
    LibereBatiment();
    Platform::setMessageHandler(m_precedent);
}

bool TSessionColonne::ouvreEtude(const QString &exemple)
{
    return ouvreFichier(QFileInfo(exemple).isAbsolute() ? exemple
                                                        : TestSupport::sourcePath(QStringLiteral("Exemples/") + exemple));
}

bool TSessionColonne::ouvreFichier(const QString &chemin)
{
    if (!gestion->controleur().OuvreProjet(chemin))
        return false;
    // A study that opens is shown on the project management page, the page entre() works from.
    principale->FPage = TfrmPrincipale::kPageGestion;
    principale->ActualiseFrame();
    QApplication::processEvents();
    // Success also needs a building to be loaded; an opened project without one gives false.
    return BatimentEnCours != nullptr;
}

void TSessionColonne::entre(const TColonne &conduit)
{
    // NumColonne counts from 1, while OuvreConduit takes an index from 0: conduit 3 opens at index
    // 2.
    gestion->OuvreConduit(conduit.TypeColonne, conduit.NumColonne - 1);
    QApplication::processEvents();
}

void TSessionColonne::quitte()
{
    // Without a validate button nothing is clicked, and only pending events are processed.
    if (auto *valider = page->findChild<QPushButton *>(QStringLiteral("AdvGlowButton2")))
        valider->click();
    QApplication::processEvents();
}

TColonne *TSessionColonne::ouvreConduit(const QString &nom)
{
    for (TColonne *c : conduits())
        if (c->NomColonne == nom) {
            entre(*c);
            return c;
        }
    return nullptr;
}

QByteArray TSessionColonne::etude() const
{
    // No loaded building gives an empty array, which differs from any sample's contents.
    return BatimentEnCours ? EcritEtude(*BatimentEnCours, QString::fromLatin1(Platform::kVersionText), OptionKrabelsUniquement)
                           : QByteArray();
}

QString TSessionColonne::differences(const QString &exemple) const
{
    const QString chemin = TestSupport::sourcePath(QStringLiteral("Exemples/") + exemple);
    QFile origine(chemin);
    if (!origine.open(QIODevice::ReadOnly) || !BatimentEnCours)
        return QStringLiteral("(unreadable)");
    const QByteArray ecrit = etude();
    QStringList d{DifferencesEtudes(ecrit, origine.readAll())};
    // The written study is saved under the sample's name in the current directory, and its path
    // ends the report.
    QFile f(QDir::current().filePath(exemple));
    if (f.open(QIODevice::WriteOnly))
        f.write(ecrit);
    d << QStringLiteral("saved as ") + f.fileName();
    return d.join(QStringLiteral(", "));
}

bool TSessionColonne::pendantDialogue(const std::function<void()> &ouvre, const std::function<void(QDialog &)> &pilote)
{
    bool vu = false;
    QTimer t;
    t.setInterval(5);
    // The modal dialog blocks inside ouvre(), so this timer, polling every 5 ms, is what reaches
    // it; stopping the timer first hands the dialog to pilote once, and a dialog pilote leaves
    // open is rejected.
    QObject::connect(&t, &QTimer::timeout, [&] {
        auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!d || !d->isVisible())
            return;
        t.stop();
        vu = true;
        pilote(*d);
        if (d->isVisible())
            d->reject();
    });
    t.start();
    ouvre();
    t.stop();
    // False means no visible modal dialog appeared while ouvre() ran.
    return vu;
}

TEtage *TSessionColonne::etage(const TColonne &c, int numero)
{
    // Floors of NatureDefaut are skipped; the first match in the column's order wins, and nullptr
    // means none.
    for (TEtage *e : c)
        if (e->NumEtage == numero && e->Nature != NatureDefaut)
            return e;
    return nullptr;
}

void TSessionColonne::deuxDebitsDEtages(TColonne &c)
{
    // With 5 volet floors, etages / 2 is 2, so the 3rd, 4th and 5th in the column's order are
    // halved; integer division turns a flow of 45 into 22.
    int etages = 0;
    for (const TEtage *e : c)
        etages += e->Nature == NatureVolet ? 1 : 0;
    int rang = 0;
    for (TEtage *e : c)
        if (e->Nature == NatureVolet && ++rang > etages / 2)
            e->Debit /= 2;
}

TColonne *TSessionColonne::conduit(const QString &nom, uint8_t type)
{
    if (!BatimentEnCours)
        return nullptr;
    // Name and type must both match, since an extraction and a supply conduit can share a name.
    for (TColonne *c : *BatimentEnCours)
        if (c->NomColonne == nom && c->TypeColonne == type)
            return c;
    return nullptr;
}

std::map<QString, QString> TSessionColonne::champsTourelle(const TEtage &t)
{
    std::map<QString, QString> champs;
    for (const TDescripteurControleColonne &d : DescripteursColonne()) {
        // Integer fields are read as text too, so the map compares both kinds of field as strings;
        // a field named by two descriptors holds one entry.
        if (!d.champ.isEmpty())
            champs[d.champ] = LitChampTexte(t, d.champ);
        if (!d.champTexte.isEmpty())
            champs[d.champTexte] = LitChampTexte(t, d.champTexte);
    }
    return champs;
}

std::vector<TColonne *> TSessionColonne::conduits()
{
    // A snapshot of the building's conduits, empty when no study is loaded.
    std::vector<TColonne *> l;
    if (BatimentEnCours)
        for (TColonne *c : *BatimentEnCours)
            l.push_back(c);
    return l;
}
