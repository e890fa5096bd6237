// Tunnel shutters of the Zobu range and ceiling shutters of the Hovimat
// range: the shutter with its sizes, the options of the set-up dialog and
// the exterior grille.
#include "ProjectQuote/Engine/ListeMateriel/ListeEnCours.h"
#include "ProjectQuote/Engine/ListeMateriel/OptionsListeMateriel.h"
#include "ProjectQuote/Engine/ListeMateriel/ReglesFamilles.h"
#include "StudyModel/Engine/Etude/Etage.h"

namespace {
// An option of the set-up dialog: the floor's tick and index, the dialog's
// value list and the check box whose caption names the characteristic.
struct TOptionDialogue {
    bool TEtage::*coche;
    int32_t TEtage::*indice;
    const char *liste;
    const char *caseACocher;
};

const TOptionDialogue kOptionsZobu[] = {
    {&TEtage::CBFinCourse, &TEtage::IIFinCourse, "cb_fincourse", "cb_fc_zobu"},
    {&TEtage::CBDebutCourse, &TEtage::IIDebutCourse, "ComboBox5", "cb_dc_zobu"},
    {&TEtage::CBVentEmission, &TEtage::IIVentEmission, "ComboBox3", "cb_dec_zobu"},
    {&TEtage::CBVentRupture, &TEtage::IIVentRupture, "ComboBox1", "CheckBox1"},
    {&TEtage::CBRearm, &TEtage::IIRearm, "cbRearmZobu", "cb_rearm_zobu"},
    {&TEtage::JointVisse, &TEtage::IIDurnapi, "cbDurnapiZobu", "cb_stop_zobu"},
};

const TOptionDialogue kOptionsHovimat[] = {
    {&TEtage::CBHovimatContac, &TEtage::IIHovimatContac, "cbHovimatContac", "checkHovimatContac"},
    {&TEtage::CBHovimatFcu2, &TEtage::IIHovimatFcu2, "cbHovimatFcu2", "checkHovimatFcu2"},
};
} // namespace

void ListeZobuHovimat(TListeEnCours &liste, const TEtage &etage)
{
    const TOptionsListeMateriel &options = liste.Options();
    liste.ReferenceEtDebit(etage);
    liste.Article(etage.Libelle(), etage.CodeArticle);
    liste.Dimensions("DIM1", etage.DimensionX, "DIM2", etage.DimensionY);
    const auto ecrit = [&](const auto &table) {
        for (const TOptionDialogue &o : table)
            if (etage.*o.coche)
                liste.OptionPaire(options.Legende(QLatin1String(o.caseACocher)),
                                  options.Item(QLatin1String(o.liste), etage.*o.indice));
    };
    if (etage.Nature == NatureZobu)
        ecrit(kOptionsZobu);
    else
        ecrit(kOptionsHovimat);
    if (etage.GrilleKN == 0)
        liste.Article(QStringLiteral("KN476Y F0 598X598 RAL9010std"), QStringLiteral("11050661"));
    else if (etage.GrilleKN == 1)
        liste.Article(QStringLiteral("KN476Y F0 1198X598 RAL9010std"), QStringLiteral("11050662"));
}
