#pragma once

#include <vector>

namespace zorva {

struct KbCheck;
struct KbFinding;

// The checks of the care, follow-up and tender groups (C, F and T records),
// added to findings. Errors: a care or follow-up group after an ordinary
// group (its keys would be shadowed; an ordinary group whose every key holds
// a care key takes a harmless sense away from care and may stand first),
// with a topic name, or with the quit reply X949, the fallback's group
// marked, and a care or follow-up group marked tender too. Warning: follow-up groups in a file without a care
// group, which never answer.
void checkCareGroups(const KbCheck& check, std::vector<KbFinding>& findings);

}  // namespace zorva
