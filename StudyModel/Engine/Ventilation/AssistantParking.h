#pragma once
// Car-park assistant: extraction flows from the number of vehicles.
class TAssistantParking
{
public:
    // Per car / per motorbike: 600 / 300 m3/h for a collective (housing) car
    // park or an F200 fan, 900 / 450 otherwise. Qmin is half of Qmax.
    void CalculeDebits();
    bool isF400() const { return !isF200; }
    bool isTertiaire() const { return !isCollectif; }

    int nbauto = 0;
    int nbmoto = 0;
    bool isCollectif = false;
    bool isF200 = false;
    double Pmax = 500.0;   // Pa
    double Qmin = 0.0;
    double Qmax = 0.0;
};
