#include "analytics/milestones.h"

namespace analytics {

// The attribution milestones arrive with the analytics work; until then passing a level reports nothing extra.
void MilestoneEvent() {}

}  // namespace analytics
