/*
 * RAII guard for the global interface-text table: the constructor walks its fixed map of text
 * numbers, saves each current entry from TextesInterface() into m_anciens, then writes the French
 * text in its place. The destructor writes every saved entry back, so the table after a test is as
 * it was before. Labels read through the table see these texts only while a guard is alive.
 */
#pragma once
// The French interface texts that the ventilation labels read, written into
// the table for the life of a test as start-up would write them, and the
// previous entries put back afterwards.
#include "StudyModel/Engine/Shell/TextesInterface.h"

#include <QString>

#include <map>
#include <utility>

class VentilationTextesInterface
{
public:
    VentilationTextesInterface()
    {
        for (const auto &[numero, texte] : textes()) {
            // The old entry is read before Ecrit overwrites it; reversing the two calls would save
            // the new text and leave it behind after the test.
            m_anciens.emplace(numero, TextesInterface()[numero]);
            TextesInterface().Ecrit(numero, texte);
        }
    }
    ~VentilationTextesInterface()
    {
        // Every saved entry goes back, empty ones too, so a test that runs without a guard still
        // finds the labels unfilled.
        for (const auto &[numero, texte] : m_anciens)
            TextesInterface().Ecrit(numero, texte);
    }
    // Copying is forbidden because a copy would replay the same restore at its own destruction,
    // possibly after another guard has written its texts.
    VentilationTextesInterface(const VentilationTextesInterface &) = delete;
    VentilationTextesInterface &operator=(const VentilationTextesInterface &) = delete;

private:
    static const std::map<int, QString> &textes()
    {
        // A function-local static, built once on first use and shared by all guards. The map keeps
        // its numbers sorted, and both loops follow that order.
        static const std::map<int, QString> t = {
            {19, "Ouverture"},
            {20, "Hors du domaine réglable"},
            {57, "Double flux"},
            {64, "Soufflage"},
            {65, "Extraction"},
            {66, "Extraction et soufflage"},
            {163, "Enseignement - Formation - Recherche"},
            {164, "Bureaux"},
            {165, "Restauration - Hôtels"},
            {166, "Commerces"},
            {167, "Culture - Loisirs"},
            {168, "Santé - Hygiène - Action sociale"},
            {169, "Justice - Police - Sécurité civile et militaire"},
            {276, "Ecoles maternelles"},
            {277, "Etablissements d'enseignement élémentaire et secondaire"},
            {278, "Internat des établissements d'enseignement"},
            {279, "Bureaux sans accueil du public"},
            {280, "Bureaux avec accueil du public"},
            {281, "Débits de boissons"},
            {282, "Etablissements de restauration"},
            {283, "Etablissements d'hébergement"},
            {284, "Magasins de vente de produits alimentaires(détail)"},
            {285, "Magasins de vente de produits non alimentaires(détail)"},
            {286, "Grandes surfaces"},
            {287, "Etablissements de spectacle"},
            {288, "Etablissements de conservation"},
            {289, "Etablissements sportifs"},
            {290, "Salles polyvalentes"},
            {291, "Hébergement des établissements hospitaliers"},
            {292, "Cabinet médicaux"},
            {293, "Funerarium"},
            {294, "Etablissements sanitaires et sociaux"},
            {295, "Etablissements de garde d'enfants"},
            {296, "Etablissements d'arrêts"},
            {297, "Etablissements policiers"},
            {298, "Etablissements militaires"},
            {354, "Autre"},
        };
        return t;
    }
    // Holds the entries found before construction, keyed by the same numbers as textes(); the
    // destructor reads it.
    std::map<int, QString> m_anciens;
};
