#pragma once
// A box in pixels of the target picture (y grows downwards).

class TGrapheBound {
public:
    double Top = 0.0;
    double Bottom = 0.0;
    double Left = 0.0;
    double Right = 0.0;

    double height() const { return Bottom - Top; }
    double Width() const { return Right - Left; }
};
