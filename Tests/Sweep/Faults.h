// What can go wrong with an answer, and how the sandbox is made to do it to every answer of one command.
#pragma once

#include <span>
#include <string>

namespace sandbox {
class Server;
}

namespace sweep {

enum class Fault { Dropped, Delayed, Refused, CutShort, Missing, Null, WrongType, Huge };

struct FaultKind {
    Fault fault;
    const char* name;
};

std::span<const FaultKind> faultKinds();
/// Null when there is no such fault.
const FaultKind* findFault(const std::string& name);

/// The refusal's text.
constexpr const char* kRefusal = "服务器正在维护，请稍后再试";

/// From now on, until `answerNormally`. A delayed answer is held until `releaseAnswers`.
void inject(sandbox::Server& server, const std::string& command, Fault fault);

/// The body that the fault makes of a whole answer; the answer is left as it is for the faults that the
/// wire brings about.
std::string spoil(const std::string& body, Fault fault);

}  // namespace sweep
