#!/usr/bin/env bash
# Usage: validate_metadata.sh DESKTOP_FILE METAINFO_FILE VERSION
# The desktop entry and the AppStream metainfo Pawlet installs pass their
# validators, and the metainfo announces the version being built.
set -euo pipefail
desktop=$1 metainfo=$2 version=$3
status=0

# Debian 12's desktop-file-validate (0.26) knows the format up to version 1.4;
# SingleMainWindow came with 1.5 and is reported as an unknown key. Every other
# finding fails the test.
report=$(desktop-file-validate "$desktop" 2>&1) || true
report=$(grep -v 'key "SingleMainWindow" in group "Desktop Entry"' <<<"$report" || true)
if [[ -n $report ]]; then
  echo "desktop-file-validate:" >&2
  echo "$report" >&2
  status=1
fi

if ! appstreamcli validate --no-net --explain "$metainfo" >&2; then
  echo "appstreamcli validate failed" >&2
  status=1
fi

# Releases are listed newest first; software centres show the first as current.
newest=$(grep -o -m1 '<release [^>]*version="[^"]*"' "$metainfo" | sed 's/.*version="\([^"]*\)"/\1/')
if [[ $newest != "$version" ]]; then
  echo "the metainfo's newest release is '$newest' but the project is $version:" \
    "add a <release> for $version to packaging/pawlet.metainfo.xml.in" >&2
  status=1
fi
exit "$status"
