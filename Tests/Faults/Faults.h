// What can go wrong with an answer, and how the sandbox is made to do it. The sweep spoils every answer of
// one command; the monkey spoils single answers at random.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace sandbox {
class Server;
}

namespace faults {

enum class Fault {
    Dropped,
    Delayed,
    Refused,
    CutShort,
    NotJson,
    ErrorStatus,
    Missing,
    Null,
    WrongType,
    Huge
};

struct FaultKind {
    Fault fault;
    const char* name;
};

std::span<const FaultKind> faultKinds();
/// Null when there is no such fault.
const FaultKind* findFault(const std::string& name);
const char* nameOf(Fault fault);
/// Whether the fault changes values inside an answer, which may then name a picture that there is not. The
/// others lose, hold back or refuse a whole answer, after which every picture asked for must still be found.
bool spoilsValues(Fault fault);

/// Whether a request's name is a command's number, and not a page.
bool isCommand(const std::string& name);

/// The refusal's text.
constexpr const char* kRefusal = "服务器正在维护，请稍后再试";

/// Every answer to the command from now on, until `answerNormally`, with every second value spoilt. A delayed
/// answer is held until `releaseAnswers`.
void inject(sandbox::Server& server, const std::string& command, Fault fault);
/// The next answer to the command, with one value spoilt, which `seed` chooses.
void injectOnce(sandbox::Server& server, const std::string& command, Fault fault, std::uint32_t seed);

/// The body that the fault makes of a whole answer: every second value of each object and array spoilt. The
/// answer is left as it is for the faults that the wire brings about.
std::string spoil(const std::string& body, Fault fault);
/// The same with only one value spoilt, at the top or one level down, which `seed` chooses.
std::string spoilOne(const std::string& body, Fault fault, std::uint32_t seed);

}  // namespace faults
