#include "StudyModel/Engine/Etude/Etage.h"

#include "StudyModel/Engine/Etude/DescripteursEtage.h"
#include "StudyModel/Engine/Utilitaires.h"
#include "Platform/Core/ReserveBlocs.h"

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

TEtage::TEtage(int8_t pNumEtage, uint8_t pNature, uint8_t pTypeEtage)
{
    // Every field takes the value of its nature (and conduit type) from the
    // table: the common part, the nature's own values and the fan-search
    // values all come from there.
    const QString dossierImages = GetRepertoireImages();
    for (const TDescripteurChamp &champ : DescripteursEtage())
        AffecteValeurChamp(*this, champ, champ.defauts.Pour(pNature), pTypeEtage, dossierImages);
    NumEtage = pNumEtage;
    Nature = pNature;
    TypeEtage = pTypeEtage;

    // Initial content of the networks: a rectangular 90° elbow without vanes
    // towards the grille, a straight duct of 1500 mm to the fan and one of
    // 1000 mm on its discharge, both fan networks starting circular.
    ReseauZobuGrille.AjouteComposant(1, 0, QStringLiteral("00"));
    ReseauRaccordement.Depart.Famille = 1;
    ReseauRaccordement.AjouteComposant(0, -1, QStringLiteral("1500"));
    ReseauRefoulement.Depart.Famille = 1;
    ReseauRefoulement.AjouteComposant(0, -1, QStringLiteral("1000"));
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
