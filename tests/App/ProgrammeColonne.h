#pragma once
// The program's main window with its column page, for the widget tests of
// the page: a sample's conduit opened as the project page opens it, the
// user's messages recorded (and answered by `reponse`). With TMX_CAPTURES
// set to a folder, Capture saves the window there as a picture.
#include "ColumnDesign/Forms/ModeCol.h"
#include "Demarrage.h"
#include "DesignDialogs/Engine/DefEtage/DefinitionEtage.h"
#include "DesignDialogs/Engine/InitCol/AssistantInitCol.h"
#include "DesignDialogs/Engine/InitCol/OptionsInitCol.h"
#include "DesignDialogs/Engine/ModuleVentilateurTextes.h"
#include "DesignDialogs/Forms/FrmDefEtage.h"
#include "DesignDialogs/Forms/FrmInitCol.h"
#include "DesignDialogs/Forms/Scenario.h"
#include "Platform/Core/Messages.h"
#include "Platform/Ui/Grille.h"
#include "Platform/VersionInfo.h"
#include "ProjectQuote/Engine/CommandesGestionProjet.h"
#include "StudyModel/Engine/Etude/Colonne.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"
#include "StudyModel/Engine/Etude/FichierEtude.h"
#include "StudyModel/Forms/Principale.h"
#include "common/TestSupport.h"

#include <QApplication>
#include <QFileInfo>
#include <QDir>
#include <QFile>
#include <QTextDocument>

#include <functional>
#include <memory>

namespace ProgrammeColonne {

inline void Capture(QWidget *w, const QString &nom)
{
    const QString dossier = qEnvironmentVariable("TMX_CAPTURES");
    if (dossier.isEmpty())
        return;
    QDir().mkpath(dossier);
    QApplication::processEvents();
    w->grab().save(QDir(dossier).filePath(nom + QStringLiteral(".png")));
}

struct Programme {
    QStringList messages;
    Platform::Answer reponse = Platform::Answer::Ok;   // to the questions asked
    std::function<Platform::Answer(Platform::MessageKind, const QString &, const QString &)> precedent;
    std::unique_ptr<TfrmPrincipale> principale;
    TFrm_mode_col *page = nullptr;

    explicit Programme(bool dialogues = false)
    {
        precedent = Platform::setMessageHandler([this](Platform::MessageKind k, const QString &, const QString &t) {
            messages << t;
            return k == Platform::MessageKind::Question || k == Platform::MessageKind::QuestionOuiNon
                ? reponse
                : Platform::Answer::Ok;
        });
        principale = std::make_unique<TfrmPrincipale>(
            QStringList{}, TEvenementsPrincipale{&FormCreatePrincipale, &FormShowPrincipale, &FormDestroyPrincipale});
        if (dialogues)
            new Tfrm_init_col(OptionsInitCol(), AssistantInitCol(), QString(), principale.get());
        page = new TFrm_mode_col(*principale);
        if (dialogues)
            new Tfrm_def_etage(DefinitionEtage(), principale.get());
        TFrm_mode_col::TaillesSorties() = &ListesTaillesSorties();
        ChargeTableVentilateursScenarios();
        new Tfrm_scenario(principale.get());
        InitTextesInterface();   // the curves' captions, as the program loads them
        // TMX_TAILLE ("1008x729") sizes the window for the pictures.
        const QStringList taille = qEnvironmentVariable("TMX_TAILLE").split(QLatin1Char('x'));
        if (taille.size() == 2 && taille[0].toInt() > 0 && taille[1].toInt() > 0)
            principale->resize(taille[0].toInt(), taille[1].toInt());
        else
            principale->resize(1280, 1024);
        principale->show();
        QApplication::processEvents();
    }
    ~Programme()
    {
        CommandesGestionProjet().vide();
        principale.reset();
        LibereBatiment();
        Platform::setMessageHandler(precedent);
    }

    TColonne *ouvre(const QString &etude, const QString &conduit)
    {
        for (TColonne *c : charge(etude))
            if (c->NomColonne == conduit)
                return entre(*c);
        return nullptr;
    }

    // A sample (or a study given by its full path) made the current study:
    // its conduits in study order, none when it cannot be read; krabels,
    // when given, takes its Krabel option.
    std::vector<TColonne *> charge(const QString &etude, bool *krabels = nullptr)
    {
        const QString chemin =
            QFileInfo(etude).isAbsolute() ? etude : TestSupport::sourcePath(QStringLiteral("Exemples/") + etude);
        TResultatLectureEtude lu = LitFichierEtude(chemin, QString::fromLatin1(Platform::kVersionText));
        if (!lu.Reussi())
            return {};
        if (krabels)
            *krabels = lu.optionKrabelsUniquement.value_or(false);
        DefinitBatimentEnCours(std::move(lu.etude));
        std::vector<TColonne *> conduits;
        for (TColonne *c : *BatimentEnCours)
            conduits.push_back(c);
        return conduits;
    }

    // The conduit of the current study opened as the project page does.
    TColonne *entre(TColonne &c)
    {
        NumColonneEnCours = static_cast<uint8_t>(c.NumColonne);
        TypeColonneEnCours = c.TypeColonne;
        CommandesGestionProjet().PreparerConduit()(c, c.TypeColonne);
        CommandesGestionProjet().OuvrirConduit()(c, c.TypeColonne);
        QApplication::processEvents();
        return &c;
    }
};

inline QString TexteLigne(const Platform::Grille *g, int ligne, int colonne)
{
    const QTableWidgetItem *item = g->item(ligne, colonne);
    if (!item)
        return {};
    QTextDocument d;
    d.setHtml(item->text());
    return d.toPlainText();
}

inline TEtage *Etage(TColonne &c, int numero)
{
    for (TEtage *e : c)
        if (e->NumEtage == numero && e->Nature != 2)
            return e;
    return nullptr;
}


inline QByteArray Fichier(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace ProgrammeColonne
