#pragma once

namespace zorva {

// How a conversation or one of its parts ends: go on with the same
// conversation, start a new patient, or end the program (exit code 0).
enum class Outcome { Continue, NewPatient, End };

}  // namespace zorva
