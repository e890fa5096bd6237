#include "StudyModel/Engine/Etude/Etage.h"

#include "StudyModel/Engine/Etude/DescripteursEtage.h"
#include "StudyModel/Engine/Utilitaires.h"
#include "Platform/Core/ReserveBlocs.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace {
// Under the address sanitizer each floor keeps an allocation of its own, so
// that a floor used after its removal is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kReserve = false;
#else
constexpr bool kReserve = true;
#endif

// Never destroyed: floors of global studies may outlive the static objects.
Platform::TReserveBlocs &ReserveEtages()
{
    static auto *reserve = new Platform::TReserveBlocs(sizeof(TEtage), alignof(TEtage));
    return *reserve;
}
} // namespace

void *TEtage::operator new(std::size_t taille)
{
    if (!kReserve || taille != sizeof(TEtage))
        return ::operator new(taille);
    return ReserveEtages().alloue();
}

void TEtage::operator delete(void *etage, std::size_t taille) noexcept
{
    if (!kReserve || taille != sizeof(TEtage))
        ::operator delete(etage); // the sized form is not declared by every compiler (clang without -fsized-deallocation)
    else
        ReserveEtages().libere(etage);
}

namespace {
// The texts of the creation defaults, made once for a pictures folder and
// then shared by every row (the rows of a large study would otherwise each
// hold copies of the same picture paths).
const QString &TexteDefaut(std::size_t champ, uint8_t nature, const TValeurChamp &valeur, const QString &dossierImages)
{
    constexpr std::size_t kCas = 7;   // natures 0 to 5, then any other
    struct TTextes {
        QString dossierImages;
        std::vector<std::optional<QString>> textes;   // by field and case
    };
    thread_local TTextes cache;
    if (cache.textes.empty() || cache.dossierImages != dossierImages) {
        cache.dossierImages = dossierImages;
        cache.textes.assign(DescripteursEtage().size() * kCas, std::nullopt);
    }
    std::optional<QString> &texte = cache.textes[champ * kCas + std::min<std::size_t>(nature, kCas - 1)];
    if (!texte)
        texte = valeur.image ? dossierImages + QLatin1String(valeur.texte) : QString::fromUtf8(valeur.texte);
    return *texte;
}
} // namespace

TEtage::TEtage(int8_t pNumEtage, uint8_t pNature, uint8_t pTypeEtage)
    : TEtage(pNumEtage, pNature, pTypeEtage, GetRepertoireImages(), true)
{
}

TEtage::TEtage(int8_t pNumEtage, uint8_t pNature, uint8_t pTypeEtage, const QString &dossierImages, bool composantsInitiaux)
{
    // Every field takes the value of its nature (and conduit type) from the
    // table, copied from the model of that nature and type (made from the
    // table once).
    CopieChampsDe(Modele(pNature, pTypeEtage, dossierImages));
    NumEtage = pNumEtage;
    Nature = pNature;
    TypeEtage = pTypeEtage;

    // Initial content of the networks: a rectangular 90° elbow without vanes
    // towards the grille, a straight duct of 1500 mm to the fan and one of
    // 1000 mm on its discharge, both fan networks starting circular.
    ReseauRaccordement.Depart.Famille = 1;
    ReseauRefoulement.Depart.Famille = 1;
    if (composantsInitiaux) {
        ReseauZobuGrille.AjouteComposant(1, 0, QStringLiteral("00"));
        ReseauRaccordement.AjouteComposant(0, -1, QStringLiteral("1500"));
        ReseauRefoulement.AjouteComposant(0, -1, QStringLiteral("1000"));
    }
}

TEtage::TEtage(TModele, uint8_t pNature, uint8_t pTypeEtage, const QString &dossierImages)
{
    InitialiseChamps(pNature, pTypeEtage, dossierImages);
}

void TEtage::InitialiseChamps(uint8_t pNature, uint8_t pTypeEtage, const QString &dossierImages)
{
    // The common part, the nature's own values and the fan-search values all
    // come from the table.
    const std::vector<TDescripteurChamp> &champs = DescripteursEtage();
    for (std::size_t i = 0; i < champs.size(); ++i) {
        const TDescripteurChamp &champ = champs[i];
        const TValeurChamp &valeur = champ.defauts.Pour(pNature);
        if (const auto *texte = std::get_if<QString TEtage::*>(&champ.membre); texte != nullptr && valeur.texte != nullptr)
            this->**texte = TexteDefaut(i, pNature, valeur, dossierImages);
        else
            AffecteValeurChamp(*this, champ, valeur, pTypeEtage, dossierImages);
    }
}

void TEtage::CopieChampsDe(const TEtage &modele)
{
    // Field by field as the compiler writes it (no lookup in the table).
#define TMX_CHAMP(type, nom, ...) nom = modele.nom;
#include "StudyModel/Engine/Etude/TableChampsEtage.h"
#undef TMX_CHAMP
}

const TEtage &TEtage::Modele(uint8_t pNature, uint8_t pTypeEtage, const QString &dossierImages)
{
    // The defaults depend on the nature (0 to 5, or any other), on the conduit
    // type (0, 1, or any other) and on the pictures folder, nothing else.
    const std::size_t nature = std::min<std::size_t>(pNature, 6);
    const std::size_t type = std::min<std::size_t>(pTypeEtage, 2);
    // The models are not rows of a study: they take their memory from the
    // general allocator, not from the floors' reserve they would keep busy.
    struct TLibere {
        void operator()(TEtage *e) const
        {
            e->~TEtage();
            ::operator delete(e);
        }
    };
    struct TModeles {
        QString dossierImages;
        std::array<std::unique_ptr<TEtage, TLibere>, 7 * 3> modeles;
    };
    thread_local TModeles cache;
    if (cache.dossierImages != dossierImages) {
        cache.dossierImages = dossierImages;
        for (auto &m : cache.modeles)
            m.reset();
    }
    std::unique_ptr<TEtage, TLibere> &modele = cache.modeles[nature * 3 + type];
    if (!modele)
        modele.reset(::new TEtage(TModele{}, static_cast<uint8_t>(nature), static_cast<uint8_t>(type), dossierImages));
    return *modele;
}

void TEtage::InitStructure()
{
    for (const TDescripteurChamp &champ : DescripteursEtage())
        if (!champ.init.garde)
            AffecteValeurChamp(*this, champ, champ.init.valeur, TypeEtage, QString());
    for (TReseau *reseau : {&ReseauDevoiement, &ReseauConduitZobu, &ReseauZobuGrille, &ReseauRaccordement,
                            &ReseauRefoulement})
        reseau->Liste.Clear();
}
