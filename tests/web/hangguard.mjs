// Every wait in the page tests is only a guard against a hang, far above the
// slowest step measured with the machine's cores busy (tests/README.md), so
// that a busy machine slows a test down but never fails it.
export const hangGuardMs = 5 * 60 * 1000;
export const hangGuardSeconds = hangGuardMs / 1000;
