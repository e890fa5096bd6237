#include "StudyModel/Engine/Etude/Etage.h"

#include "StudyModel/Engine/Etude/DescripteursEtage.h"
#include "StudyModel/Engine/Utilitaires.h"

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
