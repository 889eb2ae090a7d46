#pragma once
// The command ids of the army: troops, training, research and spells.
namespace training_cmd {

constexpr int GET_TROOP_INFO = 1003;
constexpr int TRAIN_TROOP = 11001;
constexpr int CANCEL_TRAIN_TROOP = 11002;
constexpr int FINISH_TRAIN_TROOP = 11003;
constexpr int QUICK_TRAINING = 11004;
constexpr int RESEARCH = 11005;
constexpr int QUICK_RESEARCH = 11007;
constexpr int CREATE_SPELL = 11008;
constexpr int CANCEL_SPELL = 11009;
constexpr int FINISH_SPELL = 11010;
constexpr int QUICK_CREATE_SPELL = 11011;
constexpr int HEAL_KQ = 11012;
constexpr int UPDATE_KQ = 11013;
constexpr int UPDATE_BARRACK = 11014;
constexpr int REMOVE_TROOP = 11015;
constexpr int REMOVE_SPELL = 11016;

} // namespace training_cmd
