#include "support/HeadlessEngine.h"
