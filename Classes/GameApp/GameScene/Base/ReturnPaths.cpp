/*
 * Holds the return targets as plain globals, set to zero together by one function that also serves
 * a shutdown hook.
 */
#include "ReturnPaths.h"

#include "Shutdown.h"

namespace vaskor {
namespace {

const ResetAtShutdown kReset{clearReturnPaths};

}  // namespace

int preViewIDForMoney = 0;
int preViewIDForSale = 0;
int preViewIDForUpgradeHero = 0;
int preViewIDForCheDimen = 0;

void clearReturnPaths() {
    preViewIDForMoney = preViewIDForSale = preViewIDForUpgradeHero = preViewIDForCheDimen = 0;
}

}  // namespace vaskor
