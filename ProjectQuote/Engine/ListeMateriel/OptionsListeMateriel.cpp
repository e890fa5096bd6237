/*
 * Records the captions, list items and current list texts of dialog controls by control name, in
 * three hashes the material-list rules read through Legende, Item and TexteCourant. The
 * constructor fills them with the designed texts from each control's descriptor.
 * OptionsListeMateriel starts from that default record and overwrites it with the dialog's live
 * state and the column page's captions. In both builds the column-page captions are written last,
 * so they win over a dialog caption of the same name.
 */
#include "ProjectQuote/Engine/ListeMateriel/OptionsListeMateriel.h"

#include "DesignDialogs/Engine/InitCol/DescripteursInitCol.h"
#include "DesignDialogs/Engine/InitCol/OptionsInitCol.h"

// Both builders fill only these names, and only those with a descriptor. A rule that reads a
// control missing here gets an empty caption or item.
const QStringList &TOptionsListeMateriel::ControlesDialogue()
{
    static const QStringList noms = {
        // Tunnel and ceiling shutters
        QStringLiteral("cb_fc_zobu"), QStringLiteral("cb_fincourse"), QStringLiteral("cb_dc_zobu"),
        QStringLiteral("ComboBox5"), QStringLiteral("cb_dec_zobu"), QStringLiteral("ComboBox3"),
        QStringLiteral("CheckBox1"), QStringLiteral("ComboBox1"), QStringLiteral("cb_rearm_zobu"),
        QStringLiteral("cbRearmZobu"), QStringLiteral("cb_stop_zobu"), QStringLiteral("cbDurnapiZobu"),
        QStringLiteral("checkHovimatContac"), QStringLiteral("cbHovimatContac"), QStringLiteral("checkHovimatFcu2"),
        QStringLiteral("cbHovimatFcu2"),
        // Facade openings
        QStringLiteral("ComboFenlurkDeclencheur"), QStringLiteral("comboDeclencheurSepluk"),
        QStringLiteral("ComboFenlurkPDeclencheur"), QStringLiteral("comboFenlurkPRemplissage"),
        QStringLiteral("ComboFenlurkPFinition"), QStringLiteral("ComboBox2"), QStringLiteral("AdvOfficeCheckBox1"),
        QStringLiteral("AdvOfficeCheckBox2"), QStringLiteral("AdvOfficeCheckBox3"), QStringLiteral("AdvOfficeCheckBox4"),
        QStringLiteral("AdvOfficeCheckBox5"),
        // Dujamir shutters
        QStringLiteral("cb_DECL"), QStringLiteral("cb_declL"), QStringLiteral("cb_Dcu2"), QStringLiteral("cb_dcuL"),
        QStringLiteral("cb_fcu2"), QStringLiteral("cb_FcuL"), QStringLiteral("cb_dcb2"), QStringLiteral("cb_dcbL"),
        QStringLiteral("cb_fcb2"), QStringLiteral("cb_FcbL"), QStringLiteral("cb_Adapt1"), QStringLiteral("cb_adaptL"),
        QStringLiteral("cb_Capom"), QStringLiteral("cb_capomL"), QStringLiteral("cb_Fixat3"),
        QStringLiteral("cb_fixat3L"), QStringLiteral("cb_charn"), QStringLiteral("cb_CharnL"),
        QStringLiteral("cb_Ral1"), QStringLiteral("cb_ral1L"), QStringLiteral("cb_ral2"), QStringLiteral("cb_ral2L"),
        QStringLiteral("cb_ral4"), QStringLiteral("cb_Ral4L"),
        // Krabel shutters
        QStringLiteral("cb_DECLKrabel"), QStringLiteral("cb_declLKrabel"), QStringLiteral("cb_Fcu1LKrabel"),
        QStringLiteral("cb_Dcu1LKrabel"), QStringLiteral("cb_Fcu2LKrabel"), QStringLiteral("cb_Dcu2LKrabel"),
        QStringLiteral("cb_MoteurLKrabel"),
    };
    return noms;
}

// The designed captions of the column page. They are applied after the dialog controls, so a name
// that appears in both ends up with the column-page text.
const QList<QPair<QString, QString>> &TOptionsListeMateriel::LegendesPageColonne()
{
    static const QList<QPair<QString, QString>> legendes = {
        {QStringLiteral("cbZumeVisse"), QStringLiteral("CAISSON VISSE")},
        {QStringLiteral("cbZumeOppose"), QStringLiteral("MOTEUR FACE OPPOS.ZUME.F400")},
        {QStringLiteral("cbZumePress"), QStringLiteral("PRESSOSTAT ZUMERAK F400")},
        {QStringLiteral("cb_kit"), QStringLiteral("Kit vertical")},
        {QStringLiteral("cbKitParePluie"), QStringLiteral("Kit Pare-pluie IPx4")},
        {QStringLiteral("cb_cadre"), QString::fromUtf8("Cadre à sceller")},
        {QStringLiteral("cb_axe"), QStringLiteral("Axe pivot")},
        {QStringLiteral("cb_clapet"), QStringLiteral("Clapet anti-retour")},
        {QStringLiteral("cb_cadre_c"), QStringLiteral("Cadre sur conduit")},
        {QStringLiteral("cb_souche"), QStringLiteral("Souche terrasse")},
        {QStringLiteral("cb_souche_t"), QStringLiteral("Souche toiture")},
    };
    return legendes;
}

TOptionsListeMateriel::TOptionsListeMateriel()
{
    for (const QString &nom : ControlesDialogue()) {
        const TDescripteurControle *d = DescripteurControle(nom);
        if (!d)
            continue;
        m_legendes.insert(nom, d->legende);
        // Only index lists carry items and a current text. A plain check box contributes its
        // caption alone.
        if (d->estIndice()) {
            m_items.insert(nom, d->items);
            const int i = d->valeurDepart;
            // A start value outside the items, for example -1 or one past the end, leaves the
            // current text empty instead of failing.
            m_textesCourants.insert(nom, i >= 0 && i < d->items.size() ? d->items.at(i) : QString());
        }
    }
    for (const auto &[nom, legende] : LegendesPageColonne())
        m_legendes.insert(nom, legende);
}

QString TOptionsListeMateriel::Legende(const QString &controle) const { return m_legendes.value(controle); }

QStringList TOptionsListeMateriel::Items(const QString &controle) const { return m_items.value(controle); }

// Example: with items {"A", "B"}, indice -1 and siAucun 0 give "A", indice 1 gives "B", and indice
// 5 or -2 give an empty string. A control with no items always gives empty.
QString TOptionsListeMateriel::Item(const QString &controle, int indice, int siAucun) const
{
    const QStringList items = m_items.value(controle);
    const int i = indice == -1 ? siAucun : indice;
    return i >= 0 && i < items.size() ? items.at(i) : QString();
}

QString TOptionsListeMateriel::TexteCourant(const QString &controle) const
{
    return m_textesCourants.value(controle);
}

void TOptionsListeMateriel::DefinitLegende(const QString &controle, const QString &legende)
{
    m_legendes.insert(controle, legende);
}

void TOptionsListeMateriel::DefinitItems(const QString &controle, const QStringList &items)
{
    m_items.insert(controle, items);
}

void TOptionsListeMateriel::DefinitTexteCourant(const QString &controle, const QString &texte)
{
    m_textesCourants.insert(controle, texte);
}

// Starting from the designed record keeps the designed captions of every column-page name the hash
// lacks. Each dialog control that has a descriptor is overwritten with the dialog's state, even
// when that state is empty.
TOptionsListeMateriel OptionsListeMateriel(const TOptionsInitCol &dialogue,
                                           const QHash<QString, QString> &legendesPageColonne)
{
    TOptionsListeMateriel options;
    for (const QString &nom : TOptionsListeMateriel::ControlesDialogue()) {
        const TDescripteurControle *d = DescripteurControle(nom);
        if (!d)
            continue;
        // The state is looked up by the descriptor's id, not by the control name.
        const TEtatControle &etat = dialogue.Etat(d->id);
        options.DefinitLegende(nom, etat.legende);
        if (d->estIndice()) {
            options.DefinitItems(nom, etat.items);
            options.DefinitTexteCourant(nom, dialogue.TexteListe(d->id));
        }
    }
    // Each key is inserted once, so the unspecified iteration order of the hash does not change
    // the result.
    for (auto it = legendesPageColonne.cbegin(); it != legendesPageColonne.cend(); ++it)
        options.DefinitLegende(it.key(), it.value());
    return options;
}
