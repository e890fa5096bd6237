#pragma once
// One program instance as a designer uses it for hours: the project page,
// the column page and their dialogs, made as the program makes them, on a
// sample study opened from the project page. Used by the session tests.
#include "ColumnDesign/Forms/ModeCol.h"
#include "Platform/Core/Messages.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QDialog;
class TColonne;
class TEtage;
class Tfrm_gestion_projet;
class Tfrm_init_col;
class TfrmPrincipale;

class TSessionColonne {
public:
    TSessionColonne();
    ~TSessionColonne();

    // The sample (or the study of that full path) made the current study
    // through the project page.
    bool ouvreEtude(const QString &exemple);
    // The same for a study file given by its path.
    bool ouvreFichier(const QString &chemin);
    // A conduit opened by a double click on its row of the project page
    // (its wizard first when it has no floor yet).
    void entre(const TColonne &conduit);
    // The current study's conduit of that name (of either kind, the first
    // in study order) opened as entre() opens it; nullptr when none.
    TColonne *ouvreConduit(const QString &nom);
    // "Valider le conduit": back to the project page.
    void quitte();
    // The study as it would be saved.
    QByteArray etude() const;
    // For the reader of a failure: the values of the study that differ
    // from the sample's file, and the study saved beside the test run under
    // the sample's name.
    QString differences(const QString &exemple) const;

    // Runs `pilote` on the next modal dialog once it shows, then closes it
    // (rejects it) when `pilote` left it open; `ouvre` is what opens it.
    // False when no dialog showed.
    static bool pendantDialogue(const std::function<void()> &ouvre, const std::function<void(QDialog &)> &pilote);

    // The floor of that number (not the defaults row).
    static TEtage *etage(const TColonne &c, int numero);
    // The current study's conduit of that name and type (nullptr: none).
    static TColonne *conduit(const QString &nom, uint8_t type = 0);
    // The fan row's fields the fan pages are bound to, by name.
    static std::map<QString, QString> champsTourelle(const TEtage &tourelle);
    // The conduits of the current study, in study order.
    static std::vector<TColonne *> conduits();
    // Halves the design flow of the second half of the conduit's shutter
    // floors (in list order), so that its floors carry two distinct flows
    // where they carried one.
    static void deuxDebitsDEtages(TColonne &c);

    QStringList messages;
    QTemporaryDir dossier;
    std::unique_ptr<TfrmPrincipale> principale;
    Tfrm_init_col *initCol = nullptr;
    TFrm_mode_col *page = nullptr;
    Tfrm_gestion_projet *gestion = nullptr;

private:
    Platform::MessageHandler m_precedent;
};
