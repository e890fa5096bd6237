/*
 * Holds the three expert settings as the texts typed, and turns them into integers only when they
 * are read. Each setter emits change only when the text really differs. Valide checks all three
 * texts against PlageModeExpert before it stores any of them. It then passes the velocity to the
 * column page's registered part and to vitesseMaxiAppliquee, and writes the leak rate into the
 * study. Abandonne stores each text that lies within its range but applies nothing.
 */
#include "DesignDialogs/Engine/Expert/ParametresExpert.h"

#include "DesignDialogs/Engine/InitCol/PartColonne.h"
#include "DesignDialogs/Engine/PlagesSaisieModes.h"
#include "StudyModel/Engine/Etude/Batiment.h"
#include "StudyModel/Engine/Utilitaires.h"

TParametresExpert::TParametresExpert(QObject *parent)
    : QObject(parent)
{
}

int TParametresExpert::TauxDeFuite() const { return StrToIntSansErreur(m_tauxFuite); }
int TParametresExpert::EpaisseurVolet() const { return StrToIntSansErreur(m_epaisseurVolet); }
int TParametresExpert::VitesseMaxi() const { return StrToIntSansErreur(m_vitesseMaxi); }

void TParametresExpert::DefinitTauxFuite(const QString &texte)
{
    // Setting the same text again sends no change signal.
    if (texte == m_tauxFuite)
        return;
    m_tauxFuite = texte;
    emit change();
}

void TParametresExpert::DefinitEpaisseurVolet(const QString &texte)
{
    if (texte == m_epaisseurVolet)
        return;
    m_epaisseurVolet = texte;
    emit change();
}

void TParametresExpert::DefinitVitesseMaxi(const QString &texte)
{
    if (texte == m_vitesseMaxi)
        return;
    m_vitesseMaxi = texte;
    emit change();
}

// The fields are checked in this order and the first one refused gives the message; the names are
// the keys that PlageModeExpert knows.
QString TParametresExpert::Verifie(const QString &tauxFuite, const QString &epaisseurVolet, const QString &vitesseMaxi)
{
    return PremierChampRefuse({{QStringLiteral("ed_taux_fuite"), tauxFuite},
                               {QStringLiteral("Edit3"), epaisseurVolet},
                               {QStringLiteral("edVitesseMaxi"), vitesseMaxi}},
                              PlageModeExpert)
        .Message;
}

void TParametresExpert::Affiche(const TBatimentTmx *etude)
{
    if (etude)
        DefinitTauxFuite(QString::number(etude->TauxDeFuite));
}

QString TParametresExpert::Valide(const QString &tauxFuite, const QString &epaisseurVolet, const QString &vitesseMaxi,
                                  TBatimentTmx *etude)
{
    const QString erreur = Verifie(tauxFuite, epaisseurVolet, vitesseMaxi);
    if (!erreur.isEmpty())
        return erreur;
    DefinitTauxFuite(tauxFuite);
    DefinitEpaisseurVolet(epaisseurVolet);
    DefinitVitesseMaxi(vitesseMaxi);
    // The velocity is read back from the text just stored, which has passed the range check.
    const int v = VitesseMaxi();
    if (TPartColonneInitCol *colonne = PartColonne())
        colonne->DefinitVitesseMaxiOnglet(v);
    emit vitesseMaxiAppliquee(v);
    if (etude)
        etude->TauxDeFuite = static_cast<uint8_t>(TauxDeFuite());
    return QString();
}

void TParametresExpert::Abandonne(const QString &tauxFuite, const QString &epaisseurVolet, const QString &vitesseMaxi,
                                  const TBatimentTmx *etude)
{
    const auto valeur = [](const char *nom, const QString &texte) {
        return AvisSaisie(PlageModeExpert(QString::fromLatin1(nom)), texte).Etat == TEtatSaisie::Acceptee;
    };
    // The leak rate is skipped whenever etude is non-null; the thickness and the velocity depend
    // only on their own ranges.
    if (!etude && valeur("ed_taux_fuite", tauxFuite))
        DefinitTauxFuite(tauxFuite);
    if (valeur("Edit3", epaisseurVolet))
        DefinitEpaisseurVolet(epaisseurVolet);
    if (valeur("edVitesseMaxi", vitesseMaxi))
        DefinitVitesseMaxi(vitesseMaxi);
}

TParametresExpert &ParametresExpert()
{
    static TParametresExpert instance;
    return instance;
}
