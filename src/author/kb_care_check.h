#pragma once

#include <vector>

namespace zorva {

struct KbCheck;
struct KbFinding;

// The checks of the care and follow-up groups (C and F records), added to
// findings. Errors: such a group after an ordinary group (its keys would be
// shadowed; an ordinary group whose every key holds a care key is a harmless
// sense taken away from care and may stand first), with a topic name, or with the quit reply X949, and the
// fallback's group marked. Warning: follow-up groups in a file without a care
// group, which never answer.
void checkCareGroups(const KbCheck& check, std::vector<KbFinding>& findings);

}  // namespace zorva
