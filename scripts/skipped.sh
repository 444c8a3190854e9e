# A function that tells why the tests of the last run that did not run were skipped. To be sourced.

# skip_reasons LOG
# LOG is ctest's full log of the run, which holds each test's output. GoogleTest writes a skip's reason on the lines
# between "FILE:LINE: Skipped" and "[  SKIPPED ] TEST (TIME)"; ctest's summary names the test but not the reason.
skip_reasons() {
    [[ -r $1 ]] || return 0
    local reasons
    reasons=$(awk '
        /^[0-9]+\/[0-9]+ Test: / { number = $1; sub(/\/.*/, "", number) }
        /^[^ ].*:[0-9]+: Skipped$/ { reason = ""; reading = 1; next }
        /^<end of output>$/ { reading = 0 }
        reading && /^\[  SKIPPED \] / {
            reading = 0
            printf "\t%3d - %s: %s\n", number, $4, reason == "" ? "no reason given" : reason
            next
        }
        reading && NF { reason = reason (reason == "" ? "" : " ") $0 }
    ' "$1" | sort -n)
    [[ -n $reasons ]] || return 0
    printf '\nWhy the tests that did not run were skipped:\n%s\n' "$reasons"
}
