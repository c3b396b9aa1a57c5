# Copies the shipped data (SOURCE) into the program folder (DESTINATION); the page sources are
# left out, because the build compiles them into page descriptions there.
file(COPY ${SOURCE}/ DESTINATION ${DESTINATION} PATTERN "*.mmf.txt" EXCLUDE)
