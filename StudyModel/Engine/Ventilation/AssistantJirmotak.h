#pragma once
// Assistant of the Jirmotak ventilation units: the flows of the rooms served.
class TAssistantJirmotak
{
public:
    // Base flow (l/s): kitchen 20, bath 15, laundry 10, each WC 10; the
    // minimum is the larger of it and 0.3 l/s per m2; the maximum has 47 for
    // the kitchen and the same room flows. The m3/h values follow.
    void CalculeDebits();

    bool isCuisine = true;
    bool isWc1 = false;
    bool isWc2 = false;
    bool isBuanderie = false;
    bool isBain = false;
    double Surface = 0.0;   // m2
    double DebitMinM3h = 0.0;
    double DebitMaxM3h = 0.0;
    double DebitMinLs = 0.0;
    double DebitMaxLs = 0.0;
};
