#pragma once
// Small studies and a scripted asker for the project page's tests.
#include "ProjectQuote/Engine/CommandesGestionProjet.h"
#include "ProjectQuote/Engine/GestionProjet.h"
#include "StudyModel/Engine/Etude/Batiment.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"

#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <memory>

namespace GestionProjetFixtures {

// A conduit numbered after the conduits of its type already in the study.
inline TColonne &AjouteConduit(TBatimentTmx &etude, uint8_t type, const QString &nom = QString())
{
    int n = 0;
    for (const TColonne *c : etude)
        n += c->TypeColonne == type ? 1 : 0;
    auto conduit = std::make_unique<TColonne>(static_cast<int8_t>(n + 1), type, &etude);
    if (!nom.isEmpty())
        conduit->NomColonne = nom;
    TColonne &ref = *conduit;
    etude.Add(std::move(conduit));
    return ref;
}

inline TEtage &AjouteEtage(TColonne &conduit, uint8_t nature, bool pose = true)
{
    auto etage = std::make_unique<TEtage>(static_cast<int8_t>(conduit.Count()), nature, conduit.TypeColonne);
    etage->ComposantPose = pose;
    TEtage &ref = *etage;
    conduit.Add(std::move(etage));
    return ref;
}

// Makes the study current and returns it.
inline TBatimentTmx &EtudeCourante(std::unique_ptr<TBatimentTmx> etude = std::make_unique<TBatimentTmx>(1))
{
    DefinitBatimentEnCours(std::move(etude));
    return *BatimentEnCours;
}

// Every conduit name of the study in study order, with its type and number:
// "VH1(0:1)".
inline QStringList Conduits(const TBatimentTmx *etude)
{
    QStringList noms;
    if (etude != nullptr)
        for (const TColonne *c : *etude)
            noms << QStringLiteral("%1(%2:%3)").arg(c->NomColonne).arg(c->TypeColonne).arg(c->NumColonne);
    return noms;
}

// Records what the page asks and answers from scripts. An answer missing
// from its script fails the test that needed it (Cancel, No or nothing).
class DemandeurEssai : public TDemandeurGestionProjet {
public:
    std::deque<Platform::Answer> reponses;        // Question and QuestionOuiNon, in turn
    std::deque<QString> fichiers;                  // FichierAOuvrir and FichierAEnregistrer, in turn
    std::deque<std::optional<QString>> saisies;
    QStringList journal;                           // "Q:text", "QON:text", "I:text", "W:text", "E:text", "O:dir", "S:dir|name", "R:prompt"
    bool manque = false;                           // a script ran dry

    Platform::Answer Question(const QString &texte) override
    {
        journal << QStringLiteral("Q:") + texte;
        return prend(Platform::Answer::Cancel);
    }
    Platform::Answer QuestionOuiNon(const QString &texte) override
    {
        journal << QStringLiteral("QON:") + texte;
        return prend(Platform::Answer::No);
    }
    void Message(Platform::MessageKind genre, const QString &texte) override
    {
        const char *prefixe = genre == Platform::MessageKind::Information ? "I:"
            : genre == Platform::MessageKind::Warning                     ? "W:"
                                                                          : "E:";
        journal << QLatin1String(prefixe) + texte;
    }
    QString FichierAOuvrir(const QString &dossier) override
    {
        journal << QStringLiteral("O:") + dossier;
        return prendFichier();
    }
    QString FichierAEnregistrer(const QString &dossier, const QString &nom) override
    {
        journal << QStringLiteral("S:%1|%2").arg(dossier, nom);
        return prendFichier();
    }
    std::optional<QString> Saisie(const QString &titre, const QString &invite, const QString &defaut) override
    {
        journal << QStringLiteral("R:%1|%2|%3").arg(titre, invite, defaut);
        if (saisies.empty()) {
            manque = true;
            return std::nullopt;
        }
        auto r = saisies.front();
        saisies.pop_front();
        return r;
    }

    // Kinds of the journal entries only ("Q", "QON", "I"...).
    QStringList genres() const
    {
        QStringList g;
        for (const QString &e : journal)
            g << e.section(QLatin1Char(':'), 0, 0);
        return g;
    }

private:
    Platform::Answer prend(Platform::Answer defaut)
    {
        if (reponses.empty()) {
            manque = true;
            return defaut;
        }
        const Platform::Answer r = reponses.front();
        reponses.pop_front();
        return r;
    }
    QString prendFichier()
    {
        if (fichiers.empty()) {
            manque = true;
            return QString();
        }
        QString f = fichiers.front();
        fichiers.pop_front();
        return f;
    }
};

// A controller with its scripted asker, its own commands and a scratch
// folder holding the preferences, the label file and the studies folder.
struct BancControleur {
    QTemporaryDir dossier;
    DemandeurEssai demandeur;
    TCommandesGestionProjet commandes;
    std::unique_ptr<TControleurGestionProjet> controleur;

    BancControleur()
    {
        TConfigurationGestionProjet config;
        config.cheminPreferences = chemin(QStringLiteral("PreferenceUtilisateur.dat"));
        config.fichierLibelles = chemin(QStringLiteral("Lib_comp.csv"));
        config.versionProgramme = QStringLiteral("1.0.0.1");
        config.dossierProjets = [this] { return dossier.path() + QStringLiteral("/"); };
        config.commandes = &commandes;
        controleur = std::make_unique<TControleurGestionProjet>(demandeur, config);
    }
    ~BancControleur() { LibereBatiment(); }
    QString chemin(const QString &nom) const { return dossier.filePath(nom); }
};

} // namespace GestionProjetFixtures
