#pragma once
// A battle-buff item of "json/ItemBuff.json": percentages and the buff's duration.
struct DataItemBuffStruct {
    int buffDamage = 0;
    int buffMoveSpeed = 0;
    int buffAttkSpeed = 0;
    int buffHp = 0;
    int time = 0;
};
