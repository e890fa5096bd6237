#pragma once
// Codes of the catalogue texts: calculation method, casing model and size,
// drive type and category. Exact, case-sensitive texts; any other text is 0.
#include <QString>

#include <cstdint>

uint8_t SFMethodeDeCalculFromString(const QString &texte);
uint8_t ModeleBoitierFromString(const QString &texte);
uint8_t TailleBoitierFromString(const QString &texte);
uint8_t TypeEntrainementFromString(const QString &texte);
uint8_t CategorieFromString(const QString &texte);

// Calculation methods (SFMethodeDeCalcul).
enum MethodeCalcul : uint8_t {
    kMethodeAucune = 0,
    kMorbuli3Vitesses = 1,
    kMorbuliPoulieVariable = 2,
    kMorbuliZV = 3,
    kMorbuliZVPlus = 4,
    kZV = 5,
    kZVPlus = 6,
    kNVitesses = 7,
    kPoulieVariable = 8,
    kDesenfumage1V = 9,
    kDesenfumage2V = 10,
    kZVRpm = 11,
    kZVPlusRpm = 12,
    kQuobrin = 13,
};
