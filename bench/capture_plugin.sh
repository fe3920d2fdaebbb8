#!/bin/sh
# A protoc plugin that keeps the request it is given: copies standard input to
# the file named by QUORVEL_CAPTURE and answers with an empty response.
exec cat > "$QUORVEL_CAPTURE"
