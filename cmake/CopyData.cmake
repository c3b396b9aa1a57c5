# Copies the shipped data (SOURCE) into the program folder (DESTINATION); the page and position
# sources are left out, because the build compiles them there.
file(COPY ${SOURCE}/ DESTINATION ${DESTINATION} PATTERN "*.mmf.txt" EXCLUDE PATTERN "*.pos.txt" EXCLUDE)
