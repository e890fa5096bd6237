/*
 * Builds the floor-field descriptor table from the field list in TableChampsEtage.h and provides
 * generic text, compare, copy and set operations over it. Each operation dispatches through
 * std::visit on the field's member pointer, so the field's C++ type selects the conversion. The
 * table and its name index are function-local statics, built on first use.
 */
#include "StudyModel/Engine/Etude/DescripteursEtage.h"

#include <QHash>

#include <type_traits>

const std::vector<TDescripteurChamp> &DescripteursEtage()
{
    // clang-format off
    static const std::vector<TDescripteurChamp> table = {
#define TMX_CHAMP(type, nom, xml, defauts, init, eta, vol, def, ouv, hov, tou, zob, cmp, copie) \
        {#nom, (xml)[0] != '\0' ? (xml) : #nom, &TEtage::nom, defauts, init, {{eta, vol, def, ouv, hov, tou, zob}}, cmp, copie},
#include "StudyModel/Engine/Etude/TableChampsEtage.h"
#undef TMX_CHAMP
    };
    // clang-format on
    return table;
}

const TDescripteurChamp *DescripteurEtage(QStringView nom)
{
    // Built once. It holds pointers into the static vector, which is never changed afterwards, so
    // they stay valid.
    static const QHash<QString, const TDescripteurChamp *> index = [] {
        QHash<QString, const TDescripteurChamp *> h;
        for (const TDescripteurChamp &c : DescripteursEtage())
            h.insert(QString::fromLatin1(c.nom), &c);
        return h;
    }();
    return index.value(nom.toString(), nullptr);
}

QString ValeurChampEnTexte(const TEtage &etage, const TDescripteurChamp &champ)
{
    return std::visit(
        [&etage](auto membre) -> QString {
            const auto &v = etage.*membre;
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, QString>)
                return v;
            else if constexpr (std::is_same_v<T, bool>)
                return v ? QStringLiteral("1") : QStringLiteral("0");
            else if constexpr (std::is_same_v<T, double>)
                return QString::number(v, 'g', 17);
            else
                return QString::number(v);
        },
        champ.membre);
}

bool ChampsEgaux(const TEtage &a, const TEtage &b, const TDescripteurChamp &champ)
{
    return std::visit([&a, &b](auto membre) { return a.*membre == b.*membre; }, champ.membre);
}

void CopieChamp(const TEtage &source, TEtage &cible, const TDescripteurChamp &champ)
{
    std::visit([&source, &cible](auto membre) { cible.*membre = source.*membre; }, champ.membre);
}

void AffecteValeurChamp(TEtage &etage, const TDescripteurChamp &champ, const TValeurChamp &valeur,
                        uint8_t typeEtage, const QString &dossierImages)
{
    std::visit(
        [&](auto membre) {
            auto &v = etage.*membre;
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, QString>) {
                // A null text clears the field. A picture name is appended directly to
                // dossierImages, with no separator added between them.
                if (valeur.texte == nullptr)
                    v.clear();
                else if (valeur.image)
                    v = dossierImages + QLatin1String(valeur.texte);
                else
                    v = QString::fromUtf8(valeur.texte);
            } else if constexpr (std::is_same_v<T, bool>) {
                // Any nonzero integer for the conduit type gives true.
                v = valeur.EntierPour(typeEtage) != 0;
            } else {
                // The table's integers fit every field type (checked by the tests).
                v = static_cast<T>(valeur.EntierPour(typeEtage));
            }
        },
        champ.membre);
}
