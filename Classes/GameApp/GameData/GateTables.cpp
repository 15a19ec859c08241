/*
 * Rebuilds both gate lists whole from each answer, while chat lines pile up for as long as the
 * gate stays the same.
 */
#include "GateTables.h"

namespace vaskor {

void DimenGateCreate::createData(JsonView gates) {
    modelList = readRecords<_DimenGateCreateModel>(gates);
}

void DimenGateData::createData(JsonView gates) {
    modelList = readRecords<_DimenGateDataModel>(gates);
}

void DimenGateTalkData::createData(JsonView lines, int gateId) {
    // Compared before the id is overwritten, or two gates' lines would mix.
    if (gateId != talkGateId) modelList.clear();
    talkGateId = gateId;
    addData(lines);
}

int DimenGateTalkData::getlastid(int gateId) const {
    return gateId == talkGateId && !modelList.empty() ? modelList.back()->id : 0;
}

}  // namespace vaskor
