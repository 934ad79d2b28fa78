# SPDX-License-Identifier: MIT
# Writes the service worker with a cache name taken from the build's code.
file(MD5 ${STAMP} PAGE_HASH)
string(SUBSTRING ${PAGE_HASH} 0 12 PAGE_VERSION)
configure_file(${IN} ${OUT} @ONLY)
