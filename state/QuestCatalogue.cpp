#include "state/DataStorage.h"

int DataStorage::GetQuestFood(int questNo) const {
    if (questNo >= 100) {
        switch (QuestBoss) {
            case 21: return 450;
            case 22: return 500;
            case 23: return 600;
            default: return 20 * QuestBoss;
        }
    }
    switch (questNo) {
        case 21: return 110;
        case 22: return 120;
        case 23: return 150;
        case 50:
        case 51:
        case 52: return 100;
        default: return 5 * questNo;
    }
}
