#pragma once
// One point of the single-player map: five numbers, the second being its stars.
struct PointMapStruct {
    int values[5] = {0, 0, 0, 0, 0};
};
