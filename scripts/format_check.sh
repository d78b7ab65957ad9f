#!/usr/bin/env bash
# Lists the C++ files that differ from the committed .clang-format style and
# fails when there is any.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
mapfile -t files < <(git ls-files '*.cpp' '*.hpp' '*.h' '*.cc')
differ=()
for f in "${files[@]}"; do
  clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || differ+=("$f")
done
if ((${#differ[@]})); then
  printf '%s\n' "${differ[@]}" >&2
  echo "${#differ[@]} of ${#files[@]} files differ from .clang-format (clang-format -i fixes them)" >&2
  exit 1
fi
echo "clang-format: all ${#files[@]} files in style"
