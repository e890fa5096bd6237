/*
 * Keeps the registered sheet writer in a function-local static owner; registering a new writer
 * destroys the previous one.
 */
#include "DesignDialogs/Engine/FicheVentilateur.h"

namespace {
std::unique_ptr<TFicheVentilateur> &fiche()
{
    static std::unique_ptr<TFicheVentilateur> f;
    return f;
}
} // namespace

TFicheVentilateur *FicheVentilateur() { return fiche().get(); }

void EnregistreFicheVentilateur(std::unique_ptr<TFicheVentilateur> f) { fiche() = std::move(f); }
