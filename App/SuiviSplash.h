#pragma once
// The splash as the follower of the start-up: installed for its life, it
// shows each step and keeps painting while the catalogues load.
#include "Demarrage.h"

#include "StudyModel/Forms/Splash.h"

class TSuiviSplash : public TSuiviDemarrage {
public:
    explicit TSuiviSplash(TfrmSplash &splash)
        : m_splash(splash)
    {
        DefinitSuiviDemarrage(this);
    }
    ~TSuiviSplash() override { DefinitSuiviDemarrage(nullptr); }
    TSuiviSplash(const TSuiviSplash &) = delete;
    TSuiviSplash &operator=(const TSuiviSplash &) = delete;

    void etape(int numero, int total, const QString &libelle) override { m_splash.etape(numero, total, libelle); }
    void activite() override { m_splash.maintientAffichage(); }

private:
    TfrmSplash &m_splash;
};
