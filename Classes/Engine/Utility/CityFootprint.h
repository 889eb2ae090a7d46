#pragma once
// Where an object stands on the city grid and how many city cells it covers: what the engine's
// utilities ask of a game object to pick one of its cells.

class CityFootprint {
public:
    virtual ~CityFootprint() = default;
    // The city column and row of the object's first cell.
    virtual int getCityColumn() const = 0;
    virtual int getCityRow() const = 0;
    // Its size in city cells.
    virtual int getCityWidth() const = 0;
    virtual int getCityHeight() const = 0;
};
