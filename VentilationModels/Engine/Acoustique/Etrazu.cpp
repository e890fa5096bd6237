/*
 * Sizes a silencer through the outside sizing service and copies the chosen proposal into the
 * network's silencer component. CalculerSilencieuxServiceDistant turns the component's sizes from
 * metres into millimetres in a TEtrazuInput, and ConstruireCorpsRequeteSilencieux writes that
 * input as JSON text with every number sent as a string. TServiceSilencieux::Envoyer sends the
 * body. LireReponseSilencieux turns the reply into a list of proposals, using
 * LireResultatSilencieux for each result. The selection loop then keeps the single proposal or the
 * ones marked "closest", and Copie writes them back in metres. Each failure leaves a French
 * reason, or the service's own text, in fMessageErreur.
 */
#include "VentilationModels/Engine/Acoustique/Etrazu.h"

#include "StudyModel/Engine/FormatNombre.h"
#include "StudyModel/Engine/Utilitaires.h"
#include "VentilationModels/Engine/Acoustique/ComposantsKrymo.h"
#include "VentilationModels/Engine/Acoustique/ServiceSilencieux.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

// Used as the subject of the French error sentences below, so each message names the service the
// same way.
const QString kNomService = QStringLiteral("Le service de dimensionnement des silencieux");

// Rounded to the nearest integer (ties to even); 0 outside the integer range.
int Arrondi(double x)
{
    // The 2.0e9 bound stays under INT_MAX (about 2.147e9), so the cast cannot overflow. NaN fails
    // the comparison and also gives 0. For example, 2.5 gives 2 and 3.5 gives 4.
    return std::fabs(x) < 2.0e9 ? static_cast<int>(std::nearbyint(x)) : 0;
}

QString Entier(int x) { return QString::number(x); }

// The shortest decimal text of a double, with '.' whatever the display
// format: the service reads JSON numbers written as strings.
QString Decimal(double x)
{
    TFormatNombre format;
    format.separateurDecimal = QLatin1Char('.');
    return format.general(x);
}

QString Membre(const char *nom, const QString &valeur)
{
    // The value is pasted between quotes as it is, so it must already be valid inside a JSON
    // string. The callers pass only digit or decimal text, e.g. "debit":"1200".
    return QLatin1Char('"') + QLatin1String(nom) + QStringLiteral("\":\"") + valeur + QLatin1Char('"');
}

// Text form of a JSON value as the reply's readers take it.
QString TexteDe(const QJsonValue &v)
{
    switch (v.type()) {
    case QJsonValue::String: return v.toString();
    // Shortest form, so 3.0 prints as "3" and 12.5 as "12.5", which lets EntierDe read whole
    // numbers sent as JSON numbers.
    case QJsonValue::Double: return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QJsonValue::Bool: return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Null: return QStringLiteral("null");
    // Arrays and objects become their compact JSON text; the "errors" reader joins these texts
    // into its message.
    case QJsonValue::Array: return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object: return QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
    default: return QString();
    }
}

// Going through TexteDe lets a member read the same whether the service sends it as a JSON number
// or as a string of digits.
int EntierDe(const QJsonValue &v) { return StrToIntSansErreur(TexteDe(v)); }
// Both ',' and '.' read as the decimal separator.
double DecimalDe(const QJsonValue &v) { return StrToFloatSansErreur(TexteDe(v)); }

// Member names in their natural order: runs of digits compare by value, so
// "f63" comes before "f125". Qt's JSON reader keeps an object's members
// sorted by name, not in the order of the text; the band members of the
// service ("f63" ... "f8000") are in band order this way.
bool AvantNaturel(const QString &a, const QString &b)
{
    // Trace for "f63" against "f125": the 'f's match, then the digit runs "63" and "125" differ in
    // length (2 < 3), so "f63" comes first.
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype fi = i, fj = j;
            while (fi < a.size() && a[fi].isDigit())
                ++fi;
            while (fj < b.size() && b[fj].isDigit())
                ++fj;
            // Compare by value: strip leading zeros, then length, then digits.
            QStringView na = QStringView(a).mid(i, fi - i), nb = QStringView(b).mid(j, fj - j);
            // Zeros are stripped only while more than one digit is left, so "007" becomes "7" and
            // "0" stays "0".
            while (na.size() > 1 && na.front() == QLatin1Char('0'))
                na = na.mid(1);
            while (nb.size() > 1 && nb.front() == QLatin1Char('0'))
                nb = nb.mid(1);
            if (na.size() != nb.size())
                return na.size() < nb.size();
            // The runs have the same length and no leading zeros, so comparing them character by
            // character gives the numeric order.
            if (const int c = na.compare(nb); c != 0)
                return c < 0;
            // Runs of equal value, such as "07" and "7", are skipped together and the comparison
            // goes on after them.
            i = fi;
            j = fj;
        } else {
            if (a[i] != b[j])
                return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    // When one name is a prefix of the other, the shorter remainder comes first. Names that are
    // equal in this order give false both ways, so stable_sort keeps their relative order.
    return a.size() - i < b.size() - j;
}

QStringList ClesDansLOrdre(const QJsonObject &objet)
{
    // keys() comes back sorted by plain text ("f1000" before "f125"); the stable sort puts it in
    // band order.
    QStringList cles = objet.keys();
    std::stable_sort(cles.begin(), cles.end(), AvantNaturel);
    return cles;
}

// Appends to the list without clearing it and ignores a value that is not an object. For example,
// {"global":..,"f125":..,"f63":..} gives [f63, f125].
void LitBandes(const QJsonValue &v, std::vector<double> &liste)
{
    if (!v.isObject())
        return;
    const QJsonObject bandes = v.toObject();
    for (const QString &cle : ClesDansLOrdre(bandes))
        if (cle != QLatin1String("global"))
            liste.push_back(DecimalDe(bandes.value(cle)));
}

// A kept proposal is copied only when each of its band lists is empty or
// holds the eight bands.
bool BandesCompletes(const std::vector<double> &liste) { return liste.empty() || liste.size() >= 8; }

// Width, height and diameter come back in millimetres and are stored in metres (600 becomes 0.6),
// the reverse of the ×1000 in CalculerSilencieuxServiceDistant. Depth and the other values are
// copied unscaled.
void Copie(const TEtrazuOutput &r, TPiegeASonKrymo &piege)
{
    piege.fRefProduit = r.RefProduit;
    piege.fPoidsEstimatif = r.poidsEstimatif;
    piege.fLargeur = r.largeur / 1000.0;
    piege.fHauteur = r.hauteur / 1000.0;
    piege.fDiametre = r.diametre / 1000.0;
    piege.fProfondeur = r.profondeur;
    piege.fEpaisseur = r.epaisseur;
    piege.fEpaisseurRives = r.epaisseurRives;
    piege.fNbBaffles = r.nbBaffles;
    piege.fEcartement = r.ecartement;
    piege.fPdc = r.pdc;
    piege.fVitesseEntreBaffles = r.vAirInterne;
    // copy_n reads the first eight values. A list that is not empty has at least eight, because
    // BandesCompletes was checked before Copie is called.
    if (!r.attList.empty())
        std::copy_n(r.attList.begin(), 8, piege.attenuation.begin());
    if (!r.regList.empty())
        std::copy_n(r.regList.begin(), 8, piege.regeneration.begin());
}

// Why the call brought no proposal back.
QString RaisonSansProposition(const TReponseServiceSilencieux &reponse, bool json)
{
    // The checks run in order: no reply (the transport's own text), then a status outside 200–299
    // (e.g. 404), then a body that is not JSON, and finally valid JSON with no proposal.
    if (!reponse.recue)
        return reponse.erreur;
    if (reponse.statutHttp < 200 || reponse.statutHttp >= 300)
        return kNomService + QStringLiteral(" a répondu par le code HTTP %1 au lieu d'une proposition de silencieux.")
                                 .arg(reponse.statutHttp);
    if (!json)
        return QStringLiteral("La réponse du service de dimensionnement des silencieux est illisible : elle ne "
                              "contient pas de données JSON.");
    return kNomService + QStringLiteral(" n'a proposé aucun silencieux pour ce conduit.");
}

} // namespace

QString AjouterAvecVirgule(const QString &texte, const QString &item)
{
    return texte.isEmpty() ? item : texte + QLatin1Char(',') + item;
}

// Members are written in a fixed order. The optional ones (depth, maxChargeLoss, baffles, rives)
// appear only when above 0, and each value is a quoted string.
QByteArray ConstruireCorpsRequeteSilencieux(const TEtrazuInput &e, bool avecAttenuation)
{
    QString membres;
    // typeCalcul 0 is sent as "1".
    membres = AjouterAvecVirgule(membres, Membre("processType", Entier(e.typeCalcul + 1)));
    membres = AjouterAvecVirgule(membres, Membre("debit", Entier(e.debit)));
    // "silencieux" and "activityField" are always sent as "1".
    membres = AjouterAvecVirgule(membres, Membre("silencieux", Entier(1)));
    membres = AjouterAvecVirgule(membres, Membre("activityField", Entier(1)));
    // A diameter above 0 means a round duct, and only the diameter is sent. Otherwise width and
    // height are sent, even when they are 0.
    if (e.diametre > 0)
        membres = AjouterAvecVirgule(membres, QStringLiteral("\"dimensions\":{") + Membre("diameter", Entier(e.diametre))
                                                  + QLatin1Char('}'));
    else
        membres = AjouterAvecVirgule(membres, QStringLiteral("\"dimensions\":{") + Membre("width", Entier(e.largeur))
                                                  + QLatin1Char(',') + Membre("height", Entier(e.hauteur))
                                                  + QLatin1Char('}'));
    if (e.profondeur > 0)
        membres = AjouterAvecVirgule(membres, Membre("depth", Entier(e.profondeur)));
    if (e.pcMax > 0)
        membres = AjouterAvecVirgule(membres, Membre("maxChargeLoss", Entier(e.pcMax)));
    if (avecAttenuation) {
        static const char *const kBandes[] = {"f63", "f125", "f250", "f500", "f1000", "f2000", "f4000", "f8000"};
        QString bandes;
        // Band i pairs att[i] with kBandes[i]; for example, att[0] = 12.5 gives "f63": "12.5".
        for (std::size_t i = 0; i < 8; ++i)
            bandes += (i ? QStringLiteral(",\"") : QStringLiteral("\"")) + QLatin1String(kBandes[i])
                + QStringLiteral("\": \"") + Decimal(e.att[i]) + QLatin1Char('"');
        membres = AjouterAvecVirgule(membres, QStringLiteral("\"attInput\":{") + bandes + QLatin1Char('}'));
    }
    if (e.nbBaffles > 0)
        membres = AjouterAvecVirgule(membres, Membre("nbBaffles", Entier(e.nbBaffles)));
    if (e.epaisseur > 0)
        membres = AjouterAvecVirgule(membres, Membre("bafflesThickness", Entier(e.epaisseur)));
    if (e.epaisseurRivesSelect > 0)
        membres = AjouterAvecVirgule(membres, Membre("rivesThickness", Entier(e.epaisseurRivesSelect)));
    // For example:
    // {"processType":"1","debit":"1200","silencieux":"1","activityField":"1","dimensions":{"width":"600","height":"400"}}.
    return (QLatin1Char('{') + membres + QLatin1Char('}')).toUtf8();
}

void LireResultatSilencieux(const QJsonObject &json, TEtrazuOutput &r)
{
    // Only members that are present overwrite their field, so the fields of a fresh TEtrazuOutput
    // keep their zero or empty values otherwise.
    auto present = [&](const char *nom, auto lire) {
        const auto it = json.constFind(QLatin1String(nom));
        if (it != json.constEnd())
            lire(it.value());
    };
    present("depth", [&](const QJsonValue &v) { r.profondeur = DecimalDe(v); });
    present("frontalSpeed", [&](const QJsonValue &v) { r.vAirFrontale = DecimalDe(v); });
    present("internalSpeed", [&](const QJsonValue &v) { r.vAirInterne = DecimalDe(v); });
    present("chargeLoss", [&](const QJsonValue &v) { r.pdc = EntierDe(v); });
    present("nbBaffles", [&](const QJsonValue &v) { r.nbBaffles = EntierDe(v); });
    present("bafflesThickness", [&](const QJsonValue &v) { r.epaisseur = EntierDe(v); });
    present("rivesThickness", [&](const QJsonValue &v) { r.epaisseurRives = EntierDe(v); });
    // Spacing may come as a decimal and is rounded: "12.5" gives 12 and "13.5" gives 14.
    present("spacing", [&](const QJsonValue &v) { r.ecartement = Arrondi(DecimalDe(v)); });
    present("weight", [&](const QJsonValue &v) { r.poidsEstimatif = EntierDe(v); });
    // Each of diameter, width and height is read on its own, so a round proposal leaves width and
    // height at their earlier values.
    present("dimensions", [&](const QJsonValue &v) {
        if (!v.isObject())
            return;
        const QJsonObject d = v.toObject();
        if (d.contains(QLatin1String("diameter")))
            r.diametre = EntierDe(d.value(QLatin1String("diameter")));
        if (d.contains(QLatin1String("width")))
            r.largeur = EntierDe(d.value(QLatin1String("width")));
        if (d.contains(QLatin1String("height")))
            r.hauteur = EntierDe(d.value(QLatin1String("height")));
    });
    present("product", [&](const QJsonValue &v) {
        if (v.isObject() && v.toObject().contains(QLatin1String("name")))
            r.RefProduit = TexteDe(v.toObject().value(QLatin1String("name")));
    });
    // A non-array gives an empty array, so nothing is appended. The selection loop looks for
    // "closest" in this list.
    present("order", [&](const QJsonValue &v) {
        for (const QJsonValue &o : v.toArray())
            r.orderList.append(TexteDe(o));
    });
    present("attenuations", [&](const QJsonValue &v) { LitBandes(v, r.attList); });
    present("regenerations", [&](const QJsonValue &v) { LitBandes(v, r.regList); });
}

bool LireReponseSilencieux(const QByteArray &reponse, TListeEtrazuOutput &liste)
{
    // Clearing first means no earlier proposal survives a failed parse.
    liste.clear();
    QJsonParseError erreur{};
    const QJsonDocument document = QJsonDocument::fromJson(reponse, &erreur);
    if (erreur.error != QJsonParseError::NoError || document.isNull())
        return false;
    // Valid JSON that is not an object, such as an array, gives true with an empty list, which the
    // caller reports as "no proposal".
    if (!document.isObject())
        return true;
    const QJsonObject racine = document.object();
    // "errors" takes precedence over "results". Its member texts are joined in natural key order
    // and their quotes removed; for example, {"debit":["Required"]} gives [Required].
    if (const QJsonValue erreurs = racine.value(QLatin1String("errors")); erreurs.isObject()) {
        const QJsonObject objet = erreurs.toObject();
        QString message;
        for (const QString &cle : ClesDansLOrdre(objet))
            message += TexteDe(objet.value(cle));
        message.remove(QLatin1Char('"'));
        // An error without text must still read as an error.
        if (message.trimmed().isEmpty())
            message = kNomService + QStringLiteral(" a signalé une erreur sans la décrire.");
        TEtrazuOutput sortie;
        sortie.error_message = message;
        liste.push_back(std::move(sortie));
        return true;
    }
    // Every element gives one proposal, even one that is not an object. Such an element stays at
    // default values with empty band lists.
    if (const QJsonValue resultats = racine.value(QLatin1String("results")); resultats.isArray()) {
        for (const QJsonValue &element : resultats.toArray()) {
            TEtrazuOutput sortie;
            if (element.isObject())
                LireResultatSilencieux(element.toObject(), sortie);
            liste.push_back(std::move(sortie));
        }
    }
    return true;
}

bool CalculerSilencieuxServiceDistant(TPiegeASonKrymo &piege, const TBandeDeFrequencesKrymo &cible,
                                      TServiceSilencieux &service)
{
    TEtrazuInput entree;
    entree.applicationName = QStringLiteral("Tertiaire");
    entree.typeCalcul = 0;
    // Metres to rounded millimetres: 0.6 gives 600. The depth is rounded without scaling, which
    // matches Copie copying it back unscaled.
    entree.largeur = Arrondi(piege.fLargeur * 1000.0);
    entree.hauteur = Arrondi(piege.fHauteur * 1000.0);
    entree.diametre = Arrondi(piege.fDiametre * 1000.0);
    entree.debit = piege.fDebit;
    // With fUbraAuto off, the fixed geometry is sent; att is filled but not sent, because
    // avecAttenuation is then false. With it on, the target attenuation is sent and the geometry
    // fields stay 0, so they are left out.
    if (!piege.fUbraAuto) {
        entree.nbBaffles = piege.fNbBaffles;
        entree.epaisseur = piege.fEpaisseur;
        entree.epaisseurRivesSelect = piege.fEpaisseurRives;
        entree.profondeur = Arrondi(piege.fProfondeur);
        entree.att.fill(1.0);
    } else {
        entree.att = cible;
    }

    const TReponseServiceSilencieux reponse = service.Envoyer(ConstruireCorpsRequeteSilencieux(entree, piege.fUbraAuto));
    TListeEtrazuOutput liste;
    // The body is parsed even when the HTTP status is an error, so an "errors" object in it
    // reaches the user as the service's own message.
    const bool json = reponse.recue && LireReponseSilencieux(reponse.corps, liste);
    if (liste.empty()) {
        SpectreNul(piege.attenuation);
        SpectreNul(piege.regeneration);
        piege.fMessageErreur = RaisonSansProposition(reponse, json);
        return false;
    }

    // An error proposal is recorded, and the loop goes on. With several proposals, only those
    // ordered "closest" count, while a single proposal is taken as is. Each kept one is copied, so
    // the last one wins, and fMessageErreur holds the last error.
    bool resultat = true;
    bool copie = false;
    for (const TEtrazuOutput &proposition : liste) {
        if (!proposition.error_message.isEmpty()) {
            piege.fMessageErreur = proposition.error_message;
            resultat = false;
            continue;
        }
        // Trace: three proposals, with ["closest"] only on the second, so only the second reaches
        // Copie.
        if (liste.size() != 1 && !proposition.orderList.contains(QStringLiteral("closest")))
            continue;
        if (!BandesCompletes(proposition.attList) || !BandesCompletes(proposition.regList)) {
            piege.fMessageErreur =
                QStringLiteral("Le silencieux « %1 » proposé par le service n'a pas ses huit bandes d'octave "
                               "(%2 valeurs d'atténuation, %3 de bruit régénéré) : il n'est pas retenu.")
                    .arg(proposition.RefProduit)
                    .arg(proposition.attList.size())
                    .arg(proposition.regList.size());
            resultat = false;
            continue;
        }
        Copie(proposition, piege);
        copie = true;
    }
    // Reached with resultat still true only when several proposals came back and none was marked
    // "closest".
    if (resultat && !copie) {
        piege.fMessageErreur = kNomService + QStringLiteral(" a proposé plusieurs silencieux sans désigner le plus "
                                                            "proche : aucun n'est retenu.");
        resultat = false;
    }
    return resultat;
}
